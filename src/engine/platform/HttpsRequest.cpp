/*
 * Fetches a body with libcurl on a worker thread. The constructor starts the thread, Get runs the
 * transfer there, and curl calls OnData and OnProgress back with the same Download, which holds
 * the body, its limit and the stop token.
 */
#include "engine/platform/HttpsRequest.h"

#include <memory>

#include <curl/curl.h>

namespace engine {
namespace {

constexpr long kMaxRedirects = 3;

struct Download {
    std::string Body;
    size_t MaxBytes;
    std::stop_token Stop;
};

size_t OnData(char* data, size_t, size_t size, void* context) {
    Download& download = *static_cast<Download*>(context);
    // The body never outgrows the limit, so the subtraction cannot wrap. Returning another count
    // than was offered makes curl fail the transfer.
    if (size > download.MaxBytes - download.Body.size()) {
        return 0;
    }
    download.Body.append(data, size);
    return size;
}

// Destroying the jthread requests a stop; a result other than 0 then makes curl give up, so the
// join need not wait for the time-out.
int OnProgress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Download*>(context)->Stop.stop_requested() ? 1 : 0;
}

std::optional<std::string> Get(const std::string& url, std::chrono::milliseconds timeout, Download download) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> session(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = session.get();
    if (!curl) {
        return std::nullopt;
    }
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Signals concern the whole process, so curl must not use them for time-outs on a worker
    // thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
    // Without this curl leaves progress reports off and never calls OnProgress.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &download);
    if (curl_easy_perform(curl) != CURLE_OK) {
        return std::nullopt;
    }
    return std::move(download.Body);
}

} // namespace

HttpsRequest::HttpsRequest(std::string url, std::chrono::milliseconds timeout, size_t maxBytes)
    : m_worker([this, url = std::move(url), timeout, maxBytes](std::stop_token stop) {
          // The body is stored before the flag is set, so a thread that sees m_done as true can
          // read m_body without a lock.
          m_body = Get(url, timeout, {{}, maxBytes, std::move(stop)});
          m_done = true;
      }) {}

} // namespace engine
