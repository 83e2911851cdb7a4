#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The browser build played in headless Chromium, driven through its DevTools protocol (over a
pipe): the page loads from scripts/serve-web, a player taps play on a phone-sized touch screen,
holds to fly and, with that finger still down, taps pause with a second one; after resuming,
another tab brought to the front hides the page, which pauses the game; resumed again, the pilot
falls to the game over; after a reload the best score and the crystals are still there. Then a
seeded autopilot run (?autopilot&seed=N) ends with the score that the desktop's headless run of
the same seed ends with. A Chinese page whose face (fetched after the first frame) comes
late waits for it on the loading screen and draws its menu in it.

    tests/web/browser_test.py [--build-web DIR] [--voltrix EXECUTABLE]

Exits 77 (skipped) with a message where chromium or the browser build is absent."""
import argparse
import base64
import json
import os
import pathlib
import select
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time

TOP = pathlib.Path(__file__).resolve().parent.parent.parent
SKIP = 77
PHONE = {"width": 360, "height": 740, "deviceScaleFactor": 2, "mobile": True}
REFERENCE = (1080, 1920)  # the game's logical screen, letterboxed into the page
AUTOPILOT_SEED = 24  # a short run: about 2,700 frames


class Browser:
    """Chromium with one page, spoken to through --remote-debugging-pipe (fd 3 in, fd 4 out)."""

    def __init__(self, profile, log=subprocess.DEVNULL):
        to_chrome_r, self.to_chrome = os.pipe()
        self.from_chrome, from_chrome_w = os.pipe()
        os.set_inheritable(to_chrome_r, True)
        os.set_inheritable(from_chrome_w, True)

        def wire():  # chromium reads fd 3 and writes fd 4; the pipe's ends may be either now
            reading, writing = os.dup(to_chrome_r), os.dup(from_chrome_w)
            os.dup2(reading, 3)
            os.dup2(writing, 4)

        self.process = subprocess.Popen(
            ["chromium", "--headless=new", "--remote-debugging-pipe", "--no-sandbox", "--mute-audio",
             "--no-first-run", "--no-default-browser-check", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
             "--autoplay-policy=no-user-gesture-required", f"--user-data-dir={profile}", "about:blank"],
            preexec_fn=wire, pass_fds=(3, 4), stdout=subprocess.DEVNULL, stderr=log)
        os.close(to_chrome_r)
        os.close(from_chrome_w)
        self.buffer = b""
        self.next_id = 0
        self.events = []
        self.console = []
        targets = self.call("Target.getTargets")["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self.session = self.call("Target.attachToTarget", targetId=page["targetId"], flatten=True)["sessionId"]
        for domain in ("Runtime", "Page"):
            self.send(f"{domain}.enable")
        self.send("Emulation.setDeviceMetricsOverride", **PHONE)
        self.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def close(self):
        self.process.kill()
        self.process.wait()
        os.close(self.to_chrome)
        os.close(self.from_chrome)

    def _read(self, timeout):
        ready, _, _ = select.select([self.from_chrome], [], [], timeout)
        if not ready:
            return
        chunk = os.read(self.from_chrome, 1 << 20)
        if not chunk:
            raise RuntimeError("chromium closed its pipe")
        self.buffer += chunk
        while b"\0" in self.buffer:
            raw, self.buffer = self.buffer.split(b"\0", 1)
            message = json.loads(raw)
            if message.get("method") == "Runtime.consoleAPICalled":
                args = message["params"]["args"]
                self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in args))
            elif message.get("method") == "Runtime.exceptionThrown":
                details = message["params"]["exceptionDetails"]
                self.console.append("exception: " + details.get("exception", {}).get("description", details["text"]))
            self.events.append(message)

    def call(self, method, session=None, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        os.write(self.to_chrome, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            for event in self.events:
                if event.get("id") == self.next_id:
                    self.events.remove(event)
                    if "error" in event:
                        raise RuntimeError(f"{method}: {event['error']}")
                    return event["result"]
            self._read(0.5)
        raise TimeoutError(method)

    def send(self, method, **params):
        return self.call(method, session=self.session, **params)

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def pump(self, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self._read(max(0.0, min(0.2, deadline - time.monotonic())))
        self.events = [e for e in self.events if "id" in e]

    def touch(self, kind, x=0, y=0):
        self.touches(kind, {} if kind == "touchEnd" else {1: (x, y)})

    def touches(self, kind, fingers):
        """Fingers by id: a touchStart lists all that are down, the new one among them; a
        touchEnd lists those lifted (none: all of them)."""
        points = [{"x": x, "y": y, "id": finger} for finger, (x, y) in fingers.items()]
        self.send("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def hide_behind_another_tab(self):
        """Opens another tab in front of the page, which makes the page hidden as a phone's home
        button does (visibilitychange fires); returns the tab, for show_again."""
        return self.call("Target.createTarget", url="about:blank")["targetId"]

    def show_again(self, other):
        self.call("Target.closeTarget", targetId=other)
        self.send("Page.bringToFront")


def trace_lines(browser):
    """The game's trace lines seen on the console so far."""
    lines = []
    for text in browser.console:
        if text.startswith('{"event"'):
            try:
                lines.append(json.loads(text))
            except json.JSONDecodeError:
                pass
    return lines


def wait_for(browser, matches, what, seconds, since=0):
    """Until a trace line after the first `since` ones matches."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if any(matches(line) for line in trace_lines(browser)[since:]):
            return
        browser.pump(0.2)
    raise AssertionError(f"no {what} within {seconds} s; console ends: {browser.console[-8:]}")


def wait_for_state(browser, state, seconds, since=0):
    wait_for(browser, lambda line: line["event"] == "state" and line["state"] == state, state, seconds, since)


def states(lines):
    return [line["state"] for line in lines if line["event"] == "state"]


def last_score(lines):
    scores = [line["score"] for line in lines if line["event"] == "score"]
    return scores[-1] if scores else 0


def open_page(browser, url):
    browser.console.clear()
    browser.send("Page.navigate", url=url)


def page_point(browser, logical):
    """The page's coordinates of a point of the logical screen, as the game letterboxes it."""
    width, height = browser.evaluate("[innerWidth, innerHeight]")
    scale = min(width / REFERENCE[0], height / REFERENCE[1])
    left = (width - REFERENCE[0] * scale) / 2
    top = (height - REFERENCE[1] * scale) / 2
    return left + logical[0] * scale, top + logical[1] * scale


def stored_data(browser):
    """The player's database as the page's file system holds it, opened here."""
    encoded = browser.evaluate(
        "(() => { const b = FS.readFile('/data/voltrix/voltrix.db'); let s = '';"
        " for (let i = 0; i < b.length; i += 8192) s += String.fromCharCode.apply(null, b.subarray(i, i + 8192));"
        " return btoa(s); })()")
    folder = tempfile.mkdtemp(prefix="voltrix-web-db")
    path = pathlib.Path(folder) / "voltrix.db"
    path.write_bytes(base64.b64decode(encoded))
    return sqlite3.connect(path)


def kept(database):
    """What a player expects back: the best score and the balances of crystals and power-ups."""
    best = database.execute("SELECT value FROM preferences WHERE key = 'HighScore'").fetchone()
    balances = sorted(database.execute("SELECT * FROM inventory_balance").fetchall())
    return {"best": best[0] if best else None, "balances": balances}


def wait_until_stored(browser, seconds=20):
    """Until the run's last changes are committed and no store of them is on its way."""
    browser.pump(2.0)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if browser.evaluate("!Module.voltrixStorage.busy && !Module.voltrixStorage.again"):
            return
        browser.pump(0.2)
    raise AssertionError("the page never finished storing the data")


def find_control(tree, name):
    """The centre of the named control in a --dump-ui tree, or None."""
    if isinstance(tree, list):
        return next((found for found in (find_control(node, name) for node in tree) if found), None)
    if not isinstance(tree, dict):
        return None
    if tree.get("name") == name:
        rect = tree["rect"]
        return rect["x"] + rect["w"] / 2, rect["y"] + rect["h"] / 2
    return find_control(tree.get("children", []), name)


# The first run shows the help before it plays: its play control comes on the last page, which
# these many swipes to the left reach (more are harmless).
HELP_SWIPES = 8


def swipe_frames(start):
    """A replay's swipes to the left across the middle of the screen, 40 frames apart."""
    lines = []
    for i in range(HELP_SWIPES):
        frame = start + 40 * i
        lines += [{"frame": frame, "touch": "down", "x": 900, "y": 960},
                  {"frame": frame + 4, "touch": "move", "x": 500, "y": 960},
                  {"frame": frame + 8, "touch": "up", "x": 150, "y": 960}]
    return lines


def dump_after(voltrix, lines, frame):
    with tempfile.TemporaryDirectory(prefix="voltrix-web-ui") as folder:
        replay = pathlib.Path(folder) / "input.jsonl"
        replay.write_text("".join(json.dumps(line) + "\n" for line in lines))
        out = subprocess.run([voltrix, "--headless", "--replay", str(replay), "--dump-ui", str(frame), "--frames",
                              str(frame), "--data-dir", str(pathlib.Path(folder) / "data")],
                             capture_output=True, text=True, check=True).stdout
    return [json.loads(line) for line in out.splitlines() if line.startswith(("{", "["))]


def controls_of(voltrix):
    """Where the controls a player taps are on the logical screen, as the desktop game lays them
    out: the main menu's play, the HUD's pause and the pause screen's resume, from a headless
    game's interface dump; the first-run help's play, after that game taps play and swipes
    through the help."""
    menu = dump_after(voltrix, [], 300)
    controls = {name: find_control(menu, name) for name in ("PlayButton", "PauseButton", "PauseResumeButton")}
    missing = [name for name, centre in controls.items() if not centre]
    assert not missing, f"the desktop game's interface has no {missing}"
    play = controls["PlayButton"]
    lines = [{"frame": 300, "touch": "down", "x": play[0], "y": play[1]},
             {"frame": 306, "touch": "up", "x": play[0], "y": play[1]}] + swipe_frames(400)
    end = 400 + 40 * HELP_SWIPES + 60
    controls["helpTxtPlay"] = find_control(dump_after(voltrix, lines, end), "helpTxtPlay")
    assert controls["helpTxtPlay"], "the desktop game's first-run help shows no helpTxtPlay on its last page"
    return controls


def help_page(browser):
    pages = [line["index"] for line in trace_lines(browser) if line["event"] == "help_page"]
    return pages[-1] if pages else 0


def swipe_through_help(browser):
    """Swipes to the left, in steps a few frames apart, until the help's page stops changing."""
    for _ in range(HELP_SWIPES):
        before = help_page(browser)
        for kind, x in (("touchStart", 900), ("touchMove", 750), ("touchMove", 600), ("touchMove", 450),
                        ("touchMove", 300), ("touchMove", 150)):
            px, py = page_point(browser, (x, REFERENCE[1] / 2))
            browser.touch(kind, px, py)
            browser.pump(0.04)
        browser.touch("touchEnd")
        browser.pump(0.8)
        if help_page(browser) == before and before > 0:
            return


def tap(browser, point):
    x, y = page_point(browser, point)
    browser.touch("touchStart", x, y)
    browser.pump(0.15)
    browser.touch("touchEnd")


def check_second_finger_pauses(browser, flying, controls):
    """While one finger flies (the pilot passes a marker), a second taps pause: the game pauses,
    and the first finger is not taken for a tap of anything."""
    since = len(trace_lines(browser))
    browser.touches("touchStart", {1: flying})
    wait_for(browser, lambda line: line["event"] == "score" and line["score"] > 0, "flight", 20, since)
    since = len(trace_lines(browser))
    pause = page_point(browser, controls["PauseButton"])
    browser.touches("touchStart", {1: flying, 2: pause})
    browser.pump(0.15)
    browser.touches("touchEnd", {2: pause})
    wait_for_state(browser, "Paused", 10, since)
    lines = trace_lines(browser)[since:]
    clicks = [line["control"] for line in lines if line["event"] == "click"]
    assert clicks == ["PauseButton"] and states(lines) == ["Paused"], lines
    browser.touches("touchEnd", {})


def check_hidden_tab_pauses(browser):
    """Another tab in front hides the page: the game pauses there and then (no frame runs in a
    hidden page), and shown again it waits on the pause screen."""
    since = len(trace_lines(browser))
    other = browser.hide_behind_another_tab()
    try:
        wait_for_state(browser, "Paused", 10, since)
        assert browser.evaluate("document.hidden"), "the page was not hidden"
    finally:
        browser.show_again(other)
    browser.pump(1.0)
    assert not browser.evaluate("document.hidden"), "the page did not show again"
    assert states(trace_lines(browser)[since:]) == ["Paused"], trace_lines(browser)[since:]


def resume(browser, controls):
    since = len(trace_lines(browser))
    tap(browser, controls["PauseResumeButton"])
    wait_for_state(browser, "Resume", 20, since)  # after the countdown


def check_touch_run(browser, url, voltrix):
    open_page(browser, url + "?trace")
    wait_for_state(browser, "MainMenu", 30)
    browser.pump(1.0)  # the menu's buttons fade in
    controls = controls_of(voltrix)
    tap(browser, controls["PlayButton"])
    wait_for(browser, lambda line: line["event"] == "panel" and line["name"] == "HelpPanel", "the first-run help", 20)
    browser.pump(1.0)
    swipe_through_help(browser)
    tap(browser, controls["helpTxtPlay"])
    wait_for_state(browser, "Start", 20)
    flying = page_point(browser, (REFERENCE[0] / 2, REFERENCE[1] * 0.75))
    check_second_finger_pauses(browser, flying, controls)
    resume(browser, controls)
    check_hidden_tab_pauses(browser)
    resume(browser, controls)  # and no finger: the pilot falls into the glow
    wait_for_state(browser, "GameOver", 60)
    lines = trace_lines(browser)
    wait_until_stored(browser)
    before = kept(stored_data(browser))

    open_page(browser, url + "?trace")
    wait_for_state(browser, "MainMenu", 30)
    after = kept(stored_data(browser))
    assert before == after, f"the best score or the balances changed across the reload:\n{before}\n{after}"
    assert after["best"] == last_score(lines) > 0, (after, last_score(lines))
    print(f"browser: a touch run scored {last_score(lines)}, paused by a second finger and by a hidden tab; after "
          f"the reload the best score and the balances are as stored: {after}")


def check_autopilot(browser, url, voltrix):
    with tempfile.TemporaryDirectory(prefix="voltrix-web-desktop") as folder:
        trace = pathlib.Path(folder) / "trace.jsonl"
        subprocess.run([voltrix, "--headless", "--autopilot", "--seed", str(AUTOPILOT_SEED), "--trace", str(trace),
                        "--data-dir", str(pathlib.Path(folder) / "data")], capture_output=True, check=True)
        desktop = [json.loads(line) for line in trace.read_text().splitlines()]
    open_page(browser, f"{url}?autopilot&seed={AUTOPILOT_SEED}&trace")
    wait_for_state(browser, "GameOver", 240)
    web = trace_lines(browser)
    assert last_score(web) == last_score(desktop), (
        f"seed {AUTOPILOT_SEED}: the browser's run ends at {last_score(web)}, the desktop's at {last_score(desktop)}")
    print(f"browser: autopilot seed {AUTOPILOT_SEED} ends at score {last_score(web)}, as on the desktop")


CHINESE_FACE = "/fonts/wqy/wqy-microhei.ttc"
FONT_HELD = 4.0  # seconds: longer than the loading screen lasts


def paused_request(browser, seconds):
    """The id of the first request the Fetch domain has paused, within `seconds`."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for event in browser.events:
            if event.get("method") == "Fetch.requestPaused":
                browser.events.remove(event)
                return event["params"]["requestId"]
        browser._read(0.2)
    raise AssertionError(f"the page never asked for the Chinese face; console ends: {browser.console[-8:]}")


def check_chinese_page(browser, url, voltrix):
    """The Chinese face comes after the first frame: held back on a slow line, the loading screen
    waits for it, and the menu's texts find it (no fallback to the Latin face, which has no
    Chinese characters)."""
    browser.send("Fetch.enable", patterns=[{"urlPattern": "*wqy-microhei.ttc"}])
    open_page(browser, url + "?language=ChineseSimplified&trace")
    held = paused_request(browser, 30)
    browser.pump(FONT_HELD)
    assert "MainMenu" not in states(trace_lines(browser)), "the main menu showed before the Chinese face arrived"
    browser.send("Fetch.continueRequest", requestId=held)
    wait_for_state(browser, "MainMenu", 30)
    assert browser.evaluate(f"FS.analyzePath('{CHINESE_FACE}').exists"), "the Chinese face is not in /fonts"
    fallbacks = [line for line in browser.console if "no face for" in line]
    assert not fallbacks, f"Chinese texts drawn without their face: {fallbacks}"
    print("browser: a Chinese page waits for its face and shows the menu in it")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-web", type=pathlib.Path, default=TOP / "build-web")
    parser.add_argument("--voltrix", default=str(TOP / "build" / "voltrix"))
    args = parser.parse_args()
    if not shutil.which("chromium"):
        print("browser test skipped: no chromium (apt-get install chromium)")
        return SKIP
    if not (args.build_web / "voltrix.html").is_file():
        print(f"browser test skipped: no browser build in {args.build_web} (scripts/build-web)")
        return SKIP
    server = subprocess.Popen([sys.executable, str(TOP / "scripts" / "serve-web"), "--port", "0", "--quiet",
                               "--folder", str(args.build_web)], stdout=subprocess.PIPE, text=True)
    try:
        url = server.stdout.readline().split()[-1]
        # Each check in a browser of its own, from a first visit: the autopilot's run is the
        # desktop's on a fresh data folder.
        for check in (check_touch_run, check_autopilot, check_chinese_page):
            with tempfile.TemporaryDirectory(prefix="voltrix-web-profile") as profile:
                browser = Browser(profile)
                try:
                    check(browser, url, args.voltrix)
                finally:
                    browser.close()
    finally:
        server.terminate()
        server.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
