#!/usr/bin/env python3
"""The browser build played in headless Chromium, driven through its DevTools protocol (over a
pipe): the page loads from scripts/serve-web, a player taps play on a phone-sized touch screen,
holds to fly, lets go and falls to the game over; after a reload the best score and the crystals
are still there. Then a seeded autopilot run (?autopilot&seed=N) ends with the score that the
desktop's headless run of the same seed ends with.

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
        points = [] if kind == "touchEnd" else [{"x": x, "y": y, "id": 1}]
        self.send("Input.dispatchTouchEvent", type=kind, touchPoints=points)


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


def wait_for_state(browser, state, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if any(line["event"] == "state" and line["state"] == state for line in trace_lines(browser)):
            return
        browser.pump(0.2)
    raise AssertionError(f"no {state} within {seconds} s; console ends: {browser.console[-8:]}")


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


def dump(database):
    """Every table's rows, the preferences and the balances among them."""
    tables = [row[0] for row in database.execute("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name")]
    return {table: sorted(map(repr, database.execute(f'SELECT * FROM "{table}"'))) for table in tables}


def wait_until_stored(browser, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        # A frame or two more lets the last commit be seen, then no store may be on its way.
        browser.pump(0.5)
        if browser.evaluate("!Module.voltrixStorage.busy && !Module.voltrixStorage.again && Module.voltrixStorage.stores > 0"):
            return
    raise AssertionError("the data was never stored in IndexedDB")


def play_button(voltrix):
    """The play button's centre on the logical screen, as the desktop game lays it out."""
    with tempfile.TemporaryDirectory(prefix="voltrix-web-ui") as data:
        out = subprocess.run([voltrix, "--headless", "--dump-ui", "200", "--frames", "200", "--data-dir", data],
                             capture_output=True, text=True, check=True).stdout

    def find(node):
        if isinstance(node, list):
            return next((r for r in map(find, node) if r), None)
        if isinstance(node, dict):
            if node.get("name") == "PlayButton":
                rect = node["rect"]
                return rect["x"] + rect["w"] / 2, rect["y"] + rect["h"] / 2
            return find(node.get("children", []))
        return None

    for line in out.splitlines():
        if line.startswith(("{", "[")):
            found = find(json.loads(line))
            if found:
                return found
    raise AssertionError("the desktop game's interface has no PlayButton")


def check_touch_run(browser, url, voltrix):
    open_page(browser, url + "?trace")
    wait_for_state(browser, "MainMenu", 30)
    browser.pump(1.0)  # the menu's buttons fade in
    x, y = page_point(browser, play_button(voltrix))
    browser.touch("touchStart", x, y)
    browser.pump(0.1)
    browser.touch("touchEnd")
    wait_for_state(browser, "Start", 20)
    cx, cy = page_point(browser, (REFERENCE[0] / 2, REFERENCE[1] * 0.75))
    browser.touch("touchStart", cx, cy)  # hold to fly ...
    browser.pump(2.5)
    browser.touch("touchEnd")  # ... and let go: the pilot falls into the glow
    wait_for_state(browser, "GameOver", 60)
    lines = trace_lines(browser)
    flew = [line for line in lines if line["event"] == "state"]
    assert any(s["state"] == "Start" for s in flew), flew
    wait_until_stored(browser)
    before = dump(stored_data(browser))

    open_page(browser, url + "?trace")
    wait_for_state(browser, "MainMenu", 30)
    after = dump(stored_data(browser))
    assert before == after, f"the stored data changed across the reload:\n{before}\n{after}"
    best = [row for rows in after.values() for row in rows if "HighScore" in row]
    assert best, f"no stored best score after the run: {after}"
    assert str(last_score(lines)) in best[0], (best, last_score(lines))
    print(f"browser: touch run to game over with score {last_score(lines)}; after the reload {best[0]} and the "
          f"balances are as stored")


def check_autopilot(browser, url, voltrix):
    with tempfile.TemporaryDirectory(prefix="voltrix-web-desktop") as folder:
        trace = pathlib.Path(folder) / "trace.jsonl"
        subprocess.run([voltrix, "--headless", "--autopilot", "--seed", str(AUTOPILOT_SEED), "--trace", str(trace),
                        "--data-dir", str(pathlib.Path(folder) / "data")], capture_output=True, check=True)
        desktop = [json.loads(line) for line in trace.read_text().splitlines()]
    browser.send("Page.navigate", url="about:blank")
    origin = url.split("/voltrix.html")[0]
    browser.call("Storage.clearDataForOrigin", origin=origin, storageTypes="indexeddb")
    open_page(browser, f"{url}?autopilot&seed={AUTOPILOT_SEED}&trace")
    wait_for_state(browser, "GameOver", 240)
    web = trace_lines(browser)
    assert last_score(web) == last_score(desktop), (
        f"seed {AUTOPILOT_SEED}: the browser's run ends at {last_score(web)}, the desktop's at {last_score(desktop)}")
    print(f"browser: autopilot seed {AUTOPILOT_SEED} ends at score {last_score(web)}, as on the desktop")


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
    profile = tempfile.mkdtemp(prefix="voltrix-web-profile")
    browser = None
    try:
        url = server.stdout.readline().split()[-1]
        browser = Browser(profile)
        check_touch_run(browser, url, args.voltrix)
        check_autopilot(browser, url, args.voltrix)
    finally:
        if browser:
            browser.close()
        server.terminate()
        server.wait()
        shutil.rmtree(profile, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
