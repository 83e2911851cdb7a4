// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/net/HttpClient.h"
#include "game/services/ConnectionManager.h"
#include "game/services/OnlineCheck.h"
#include "game/services/OnlineServices.h"
#include "game/store/ConfigurationManager.h"
#include "support/EngineFixture.h"
#include "support/FakeNetwork.h"
#include "support/LoopbackHttpServer.h"

namespace {

// Builds the services that the connectivity, fetch and load tests start from. The network is the
// caller's, so a ping can be scripted, while the HTTP client is the real curl one and needs a
// server to talk to. The ping address must be filled in, because an empty one counts as offline
// and would turn each check into a plain false.
OnlineServices WithNetwork(std::shared_ptr<engine::Network> network) {
    OnlineServices services;
    services.settings.pingAddress = "127.0.0.1";
    services.network = std::move(network);
    services.http = std::make_shared<engine::CurlHttpClient>();
    return services;
}

// The table fixes both the answer and the moment it comes. An answer after exactly 2.0 s still
// counts, so the limit is inclusive. One due after 2.5 s gives false at 2.0 on the clock, which
// shows that the check gives up at the limit and does not wait for the late answer.
TEST(ConnectivityRule, AnswersByReachabilityThenByThePingWithinTwoSeconds) {
    struct Case {
        const char* what;
        bool reachable;
        double answerAfter;
        bool online;
        double returnsAt;  // on the network's clock
        int pings;
    };
    const Case cases[] = {
        {"not reachable: at once, no ping", false, 0.1, false, 0.0, 0},
        {"answered quickly", true, 0.1, true, 0.1, 1},
        {"answered just in time", true, 2.0, true, 2.0, 1},
        {"answered too late: false after 2 s", true, 2.5, false, 2.0, 1},
        {"never answered: false after 2 s", true, FakeNetwork::kNever, false, 2.0, 1},
    };
    for (const Case& c : cases) {
        // A new network for each case, because its clock and ping count carry on from call to call
        // and the expected values are counted from zero.
        auto network = std::make_shared<FakeNetwork>();
        network->reachable = c.reachable;
        network->answerAfter = c.answerAfter;
        OnlineCheck check(WithNetwork(network));
        // This call has to come first: it moves the fake clock and the ping count that the next
        // two expectations read.
        EXPECT_EQ(check.CheckInternetConnection(), c.online) << c.what;
        EXPECT_DOUBLE_EQ(network->now, c.returnsAt) << c.what;
        EXPECT_EQ(network->pings, c.pings) << c.what;
    }
}

TEST(ConnectivityRule, OfflineSettingsNeverTouchTheNetwork) {
    // Each round leaves just one reason to be offline. The first clears the ping address with the
    // flag untouched, the second sets the flag and keeps the address, so neither setting can hide
    // a failure of the other.
    for (bool forcedOffline : {false, true}) {
        auto network = std::make_shared<FakeNetwork>();
        OnlineServices services = WithNetwork(network);
        if (forcedOffline)
            services.settings.offline = true;
        else
            services.settings.pingAddress.clear();
        OnlineCheck check(services);
        EXPECT_FALSE(check.CheckInternetConnection());
        EXPECT_EQ(network->pings, 0);
    }
}

TEST(ConnectivityRule, TheRealPingIsATcpConnectToTheConfiguredPort) {
    LoopbackHttpServer server;
    server.Start();
    auto network = std::make_shared<LoopbackNetwork>();
    OnlineServices services = WithNetwork(network);
    // The port is all the ping needs from the server. No handler is registered here, so a
    // successful connect alone has to count as an answer.
    services.settings.pingPort = server.port();
    EXPECT_TRUE(OnlineCheck(services).CheckInternetConnection());

    // Stopping the server closes the port while the settings stay the same, so the changed answer
    // can only come from the connect itself.
    server.server.stop();
    EXPECT_FALSE(OnlineCheck(services).CheckInternetConnection()) << "a refused connect is no answer";
}

class WebFetch : public ::testing::Test {
protected:
    // Handlers are registered before Start, so each path is in place when the first request
    // arrives.
    void SetUp() override {
        auto& s = server.server;
        // The status is captured by value, since the handlers run long after this loop variable is
        // gone. All four send the same body, so an empty result for 299 or 404 comes from the
        // status and not from the content.
        for (int status : {200, 298, 299, 404})
            s.Get("/" + std::to_string(status), [status](const httplib::Request&, httplib::Response& r) {
                r.status = status;
                r.set_content("{\"deathsToDisplayAd\": 3}", "text/plain");
            });
        s.Get("/big", [](const httplib::Request&, httplib::Response& r) {
            // 1048577 bytes, a single byte over the cap, so the limit is tested right at its edge.
            r.set_content(std::string((1 << 20) + 1, 'x'), "text/plain");
        });
        s.Get("/latin1", [](const httplib::Request&, httplib::Response& r) {
            // The byte e3 opens a three-byte UTF-8 sequence, but a plain letter follows instead of
            // a continuation byte. That makes the text invalid although its JSON structure is
            // complete.
            r.set_content("{\"name\": \"S\xe3o Paulo\"}", "text/plain");
        });
        s.Get("/closes", [](const httplib::Request&, httplib::Response& r) {
            // Promises 100 bytes, sends 10 and hangs up.
            r.set_content_provider(100, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
                // The library calls the provider again with offset 10 once the first part is
                // written. Returning false then ends the response 90 bytes short of its announced
                // length.
                if (offset > 0) return false;
                sink.write("{\"deaths\":", 10);
                return true;
            });
        });
        s.Get("/loop", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/loop"); });
        s.Get("/moved", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/200"); });
        server.Start();
    }
    // Each fetch uses a new OnlineCheck and network, so nothing is carried over from one URL to
    // the next.
    std::string Fetch(const std::string& url) {
        return OnlineCheck(WithNetwork(std::make_shared<LoopbackNetwork>())).GetHtmlFromUri(url);
    }
    LoopbackHttpServer server;
};

TEST_F(WebFetch, GivesTheBodyOnlyForStatus200To298AndWholeValidText) {
    const std::string body = "{\"deathsToDisplayAd\": 3}";
    struct Case {
        const char* path;
        std::string expected;
    };
    const Case cases[] = {
        {"/200", body},  {"/298", body},   {"/299", ""},
        {"/404", ""},    {"/moved", body}, {"/big", ""},  // over the 1 MiB cap
        {"/latin1", ""},                                  // not UTF-8
        {"/closes", ""},                                  // the server hangs up mid-body
        {"/loop", ""},                                    // redirects without end
    };
    for (const Case& c : cases) EXPECT_EQ(Fetch(server.Url(c.path)), c.expected) << c.path;

    // The same path gave the full body in the table above, so the empty text here can only be due
    // to the offline flag.
    OnlineServices offline = WithNetwork(std::make_shared<LoopbackNetwork>());
    offline.settings.offline = true;
    EXPECT_EQ(OnlineCheck(offline).GetHtmlFromUri(server.Url("/200")), "") << "forced offline";
}

TEST_F(WebFetch, FailuresOnTheWayGiveTheEmptyText) {
    for (const char* url : {"http://no-such-host.invalid/game/file.txt",  // does not resolve
                            "http://127.0.0.1:1/game/file.txt",           // nobody listens
                            "file:///etc/passwd",                         // not the web
                            "not a url"})
        EXPECT_EQ(Fetch(url), "") << url;
}

// A server whose certificate nobody vouches for: the fetch refuses it, though the server itself
// answers (a client that does not check certificates gets the body).
TEST(WebFetchTls, ACertificateTheSystemDoesNotTrustGivesTheEmptyText) {
    // The process id keeps test processes that run side by side from writing to each other's key
    // and certificate.
    const std::string dir = ::testing::TempDir() + "voltrix-tls-" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    const std::string key = dir + "/key.pem", cert = dir + "/cert.pem";
    // The certificate is signed by its own key, so no authority in the system's list stands behind
    // it. The -nodes option leaves the key without a passphrase, which the server would otherwise
    // need in order to load it.
    const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -days 1 -keyout " + key +
                             " -out " + cert + " >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) GTEST_SKIP() << "openssl cannot make a certificate here";
    BasicLoopbackServer<httplib::SSLServer> server(cert.c_str(), key.c_str());
    server.server.Get("/", [](const httplib::Request&, httplib::Response& r) { r.set_content("body", "text/plain"); });
    server.Start();

    // This control client skips the certificate check and gets the body. Without it, an empty text
    // below could just as well mean that the server never came up.
    httplib::SSLClient trusting("127.0.0.1", server.port());
    trusting.enable_server_certificate_verification(false);
    auto answer = trusting.Get("/");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "body");
    EXPECT_EQ(OnlineCheck(WithNetwork(std::make_shared<LoopbackNetwork>())).GetHtmlFromUri(server.Url("/", "https")),
              "");
    std::filesystem::remove_all(dir);
}

TEST(ServerConfiguration, EachMemberThatIsASoundIntegerReplacesItsDefault) {
    const Configuration defaults;
    struct Case {
        const char* text;
        bool fromServer;
        Configuration expected;
    };
    // Starts from the defaults and applies one change, so each expected record also states that
    // the members it does not name kept their default values.
    auto with = [](auto change) {
        Configuration c;
        change(c);
        return c;
    };
    // fromServer tells whether the text was a JSON object, not whether a member was taken: 2.5, a
    // quoted 9 and true are all refused, yet the flag is true. In the last case 2147483648 is one
    // above the int range and -2147483649 one below it, so both keep their defaults, while
    // 2147483647 just fits. Zero is a valid price.
    const Case cases[] = {
        {"", false, defaults},
        {"not json", false, defaults},
        {"[1, 2, 3]", false, defaults},
        {"{\"deathsToDisplayAd\": 3, \"powerShotPrice\"", false, defaults},  // truncated
        {"{\"deathsToDisplayAd\": 3}", true, with([](Configuration& c) { c.deathsToDisplayAd = 3; })},
        {"{\"oneCrystalShotPrice\": 7, \"unknown\": 1, \"powerShotPrice\": 2}", true,
         with([](Configuration& c) { c.oneCrystalShotPrice = 7, c.powerShotPrice = 2; })},
        {"{\"powerShotPrice\": -1, \"megaShieldPrice\": 0}", true,
         with([](Configuration& c) { c.megaShieldPrice = 0; })},  // a negative price is refused
        {"{\"powerShotPrice\": 2.5, \"superShotPrice\": \"9\", \"fastStartPrice\": true}", true, defaults},
        {"{\"powerShotPrice\": 2147483648, \"superShotPrice\": 2147483647, \"deathsToDisplayAd\": -2147483649}", true,
         with([](Configuration& c) { c.superShotPrice = 2147483647; })},
    };
    for (const Case& c : cases) {
        const FetchedConfiguration fetched = OnlineCheck::ReadConfiguration(c.text);
        EXPECT_EQ(fetched.fromServer, c.fromServer) << c.text;
        EXPECT_EQ(fetched.record, c.expected) << c.text;
    }
}

class ServerConfigurationLoad : public EngineFixture {
protected:
    void Use(OnlineServices services) {
        // The services go into the fixture member first, so what is attached is an object that
        // lives as long as the test and not the parameter, which ends with this call.
        online = std::move(services);
        context.Attach(online);
    }
    // Reads through the singleton, so Create must have run before this is called.
    const Configuration& Installed() { return ConfigurationManager::Instance()->Configuration(); }
    ConnectionManager& Create() {
        engine::GameObject::Create("ConfigurationManager").AddComponent<ConfigurationManager>();
        return engine::GameObject::Create("ConnectionManager").AddComponent<ConnectionManager>();
    }
    LoopbackHttpServer server;
    OnlineServices online;
};

TEST_F(ServerConfigurationLoad, LoadsTheServerRecordOnlineAndTheDefaultsOtherwise) {
    server.server.Get("/game/file.txt", [](const httplib::Request&, httplib::Response& r) {
        r.set_content("{\"fastStartPrice\": 1, \"deathsToDisplayAd\": 2}", "text/plain");
    });
    server.Start();
    // The ping is simulated but the record travels over real HTTP, so the test can go offline
    // without stopping the server.
    auto network = std::make_shared<FakeNetwork>();
    OnlineServices services = WithNetwork(network);
    services.settings.configServer = server.Url();
    Use(services);
    ConnectionManager& manager = Create();
    // If the defaults were not in place now, the values checked after the load would prove
    // nothing, hence the assertion that stops the test.
    ASSERT_EQ(Installed(), Configuration{}) << "the defaults at creation";

    manager.LoadServerConfigurations();
    EXPECT_EQ(Installed().fastStartPrice, 1);
    EXPECT_EQ(Installed().deathsToDisplayAd, 2);

    // The server still offers its record, so the defaults can only return because the unanswered
    // ping made the load give up on it. The record from the first load is not kept.
    network->answerAfter = FakeNetwork::kNever;
    manager.LoadServerConfigurations();
    EXPECT_EQ(Installed(), Configuration{}) << "offline: back to the defaults";
}

}  // namespace
