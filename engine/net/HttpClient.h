// SPDX-License-Identifier: MIT
#pragma once
// Plain web requests for a game: a GET that gives the status and the body, and a POST of a
// JSON body. Only http and https are spoken, TLS certificates are verified, redirects are
// followed a few times, and every request has a connect and a total time limit.
#include <chrono>
#include <cstddef>
#include <string>

namespace engine {

struct HttpResponse {
    bool completed = false;  // false: no answer, or the transfer broke or went over the cap
    long status = 0;
    std::string body;
};

struct HttpLimits {
    std::chrono::milliseconds connectTimeout{2000};
    std::chrono::milliseconds totalTimeout{5000};
    std::size_t maxBodyBytes = 1 << 20;
    long maxRedirects = 3;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual HttpResponse Get(const std::string& url) = 0;
    virtual HttpResponse PostJson(const std::string& url, const std::string& json) = 0;
};

class CurlHttpClient : public HttpClient {
public:
    explicit CurlHttpClient(HttpLimits limits = {});
    HttpResponse Get(const std::string& url) override;
    HttpResponse PostJson(const std::string& url, const std::string& json) override;

private:
    HttpResponse Perform(const std::string& url, const std::string* jsonBody);
    HttpLimits limits_;
};

}  // namespace engine
