// SPDX-License-Identifier: MIT
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace engine {
namespace {

// Runs each GET or POST as one blocking libcurl transfer on a fresh easy handle. Both public calls
// end in Perform, and a null body pointer is what makes the request a GET. Perform sets the
// limits, has curl feed the answer into a Download on its own stack, and moves the body into the
// response only if the transfer succeeded. Nothing but the limits is kept from one request to the
// next.
struct Download {
    std::string body;
    std::size_t cap = 0;
    bool overCap = false;
};

// curl delivers the body in pieces, so the cap is tested on the sum before a piece is kept: with a
// cap of 10 and 8 bytes held, a piece of 2 fits and a piece of 3 ends the transfer.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* user) {
    auto* download = static_cast<Download*>(user);
    const std::size_t bytes = size * count;
    if (download->body.size() + bytes > download->cap) {
        download->overCap = true;
        return 0;  // makes curl stop with a write error
    }
    download->body.append(data, bytes);
    return bytes;
}

struct EasyDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// Clients may be built on several threads: the first runs the set-up and the others wait here
// until it has finished.
void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

CurlHttpClient::CurlHttpClient(HttpLimits limits) : limits_(limits) { InitialiseCurlOnce(); }

HttpResponse CurlHttpClient::Get(const std::string& url) { return Perform(url, nullptr); }

HttpResponse CurlHttpClient::PostJson(const std::string& url, const std::string& json) { return Perform(url, &json); }

HttpResponse CurlHttpClient::Perform(const std::string& url, const std::string* jsonBody) {
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl) return {};
    Download download;
    download.cap = limits_.maxBodyBytes;
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirect targets are checked against this list, not the one above.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, limits_.maxRedirects);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits_.connectTimeout.count()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.totalTimeout.count()));
    // Turns down an answer that announces too large a size; Append counts what really arrives, for
    // answers that announce none.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBodyBytes));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // timeouts must not raise signals in a game
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &download);
    std::unique_ptr<curl_slist, ListDeleter> headers;
    if (jsonBody) {
        // curl keeps pointers to the header list and the posted text without copying them, so both
        // must live until curl_easy_perform returns.
        headers.reset(curl_slist_append(nullptr, "Content-Type: application/json"));
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, jsonBody->c_str());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(jsonBody->size()));
    }
    HttpResponse response;
    const CURLcode result = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    // A 404 or 500 is completed too, so callers must look at the status themselves.
    response.completed = result == CURLE_OK && !download.overCap;
    if (response.completed) response.body = std::move(download.body);
    return response;
}

}  // namespace engine
