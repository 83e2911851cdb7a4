// libcurl, opened at the first request (a game offline by its settings never makes one): the
// functions the game calls, each handed on to the library's own. Without the library a request
// fails as one that curl cannot start.
#include <curl/curl.h>

#include <cstdarg>

#include "engine/platform/SharedLibrary.h"

namespace {

engine::SharedLibrary& Curl() {
    static engine::SharedLibrary library("libcurl.so.4");
    return library;
}

#define CURL_FUNCTION(fn) VOLTRIX_LIBRARY_FUNCTION(Curl(), fn)

}  // namespace

// The names are in parentheses: curl.h also defines the two taking a value as macros.
extern "C" {

CURLcode curl_global_init(long flags) {
    auto* real = CURL_FUNCTION(curl_global_init);
    return real ? real(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init(void) {
    auto* real = CURL_FUNCTION(curl_easy_init);
    return real ? real() : nullptr;
}

// An option's value is of the type its number's range says, as curl itself reads it.
CURLcode(curl_easy_setopt)(CURL* curl, CURLoption option, ...) {
    auto* real = CURL_FUNCTION(curl_easy_setopt);
    if (!real) return CURLE_FAILED_INIT;
    va_list value;
    va_start(value, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        result = real(curl, option, va_arg(value, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT || option >= CURLOPTTYPE_BLOB)
        result = real(curl, option, va_arg(value, void*));
    else if (option < CURLOPTTYPE_OFF_T)
        result = real(curl, option, va_arg(value, void (*)()));
    else
        result = real(curl, option, va_arg(value, curl_off_t));
    va_end(value);
    return result;
}

CURLcode curl_easy_perform(CURL* curl) {
    auto* real = CURL_FUNCTION(curl_easy_perform);
    return real ? real(curl) : CURLE_FAILED_INIT;
}

// Every piece of information is handed back through a pointer.
CURLcode(curl_easy_getinfo)(CURL* curl, CURLINFO info, ...) {
    auto* real = CURL_FUNCTION(curl_easy_getinfo);
    if (!real) return CURLE_FAILED_INIT;
    va_list out;
    va_start(out, info);
    const CURLcode result = real(curl, info, va_arg(out, void*));
    va_end(out);
    return result;
}

void curl_easy_cleanup(CURL* curl) {
    if (auto* real = CURL_FUNCTION(curl_easy_cleanup)) real(curl);
}

curl_slist* curl_slist_append(curl_slist* list, const char* text) {
    auto* real = CURL_FUNCTION(curl_slist_append);
    return real ? real(list, text) : nullptr;
}

void curl_slist_free_all(curl_slist* list) {
    if (auto* real = CURL_FUNCTION(curl_slist_free_all)) real(list);
}

}  // extern "C"
