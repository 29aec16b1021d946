/*
 * Runs downloads on one shared libcurl multi handle that a Scheduler frame hook polls. A transfer
 * puts itself on the handle from its constructor; each poll lets libcurl move data, which arrives
 * through the receive callback, then gathers the transfers that ended, were refused or ran out of
 * time and finishes them one by one. Finishing takes the transfer off the handle before its
 * callback runs. The shared map holds plain pointers, so the destructor takes the transfer off as
 * well.
 */
#include "runtime/system/CurlTransfer.h"

#include <curl/curl.h>

#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "runtime/core/Scheduler.h"

namespace rt {

// The process's one multi handle and the transfers on it; the frame hook exists only while some run.
class CurlMulti {
public:
    static CurlMulti& instance() {
        static CurlMulti* multi = new CurlMulti();  // lives as long as the process
        return *multi;
    }

    // A refused transfer has no easy handle and goes into the map alone, so that the next poll
    // reports it the same way as a failed download.
    void add(CurlTransfer* t) {
        if (t->easy_ && curl_multi_add_handle(multi_, t->easy_) != CURLM_OK)
            throw std::runtime_error("libcurl cannot start a transfer");
        transfers_[t->id_] = t;
        if (!hook_) hook_ = Scheduler::instance().addFrameHook(POLL_PHASE, [this] { poll(); });
    }

    // Safe to repeat: finish() removes the transfer and its destructor asks again, which the
    // missing id turns into a no-op.
    void remove(CurlTransfer* t) {
        if (transfers_.erase(t->id_) == 0) return;
        curl_multi_remove_handle(multi_, t->easy_);
        if (transfers_.empty() && hook_) {
            Scheduler::instance().removeFrameHook(hook_);
            hook_ = 0;
        }
    }

    std::size_t size() const { return transfers_.size(); }

private:
    // Before the frame's own work, so completions are seen by this frame.
    static constexpr int POLL_PHASE = Scheduler::ENTER_FRAME_PHASE - 10;

    CurlMulti() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }

    // Works in two passes: the ids and error texts are gathered first and the handlers run
    // afterwards, because a handler may start or destroy transfers and so change the map.
    void poll() {
        int running = 0;
        curl_multi_perform(multi_, &running);
        std::vector<std::pair<std::uint64_t, std::string>> done;
        int left = 0;
        while (CURLMsg* m = curl_multi_info_read(multi_, &left)) {
            if (m->msg != CURLMSG_DONE) continue;
            CurlTransfer* t = nullptr;
            // The private pointer set in configure() leads from libcurl's handle back to its
            // transfer.
            curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &t);
            done.emplace_back(t->id_, t->describe(m->data.result));
        }
        double now = Scheduler::instance().now();
        // A transfer that completed in this very poll may also be past its deadline and be listed
        // twice. The completion comes first in the list and wins, since the second lookup no
        // longer finds the id.
        for (auto& [id, t] : transfers_) {
            if (!t->refusal_.empty())
                done.emplace_back(id, t->refusal_);
            else if (now >= t->deadline_)
                done.emplace_back(id, "timed out after " + std::to_string(int(t->limits_.timeoutMs)) + " ms");
        }
        // A completion handler may end other transfers, so each is looked up again.
        for (auto& [id, error] : done)
            if (auto it = transfers_.find(id); it != transfers_.end()) it->second->finish(std::move(error));
    }

    CURLM* multi_;
    std::map<std::uint64_t, CurlTransfer*> transfers_;
    std::uint64_t hook_ = 0;
};

namespace {
std::uint64_t nextTransferId = 1;
}

CurlTransfer::CurlTransfer(const std::string& address, const Limits& limits, Done done)
    : easy_(nullptr),
      id_(nextTransferId++),
      limits_(limits),
      deadline_(Scheduler::instance().now() + limits.timeoutMs),
      done_(std::move(done)),
      refusal_(refusalOf(address)) {
    CurlMulti& multi = CurlMulti::instance();  // initialises libcurl first
    if (refusal_.empty()) configure(address);
    // The destructor does not run for a constructor that throws, so the easy handle has to be
    // freed here.
    try {
        multi.add(this);
    } catch (...) {
        curl_easy_cleanup(easy_);
        throw;
    }
}

// libcurl keeps the pointers to this object and to its error buffer, which stay valid because a
// transfer can be neither copied nor moved.
void CurlTransfer::configure(const std::string& address) {
    easy_ = curl_easy_init();
    if (!easy_) throw std::runtime_error("libcurl cannot make a transfer");
    curl_easy_setopt(easy_, CURLOPT_URL, address.c_str());
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, curlError_);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 5L);
    // Turns an HTTP status of 400 or above into an error instead of delivering the error page as
    // the body.
    curl_easy_setopt(easy_, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Counts real time, while deadline_ counts the Scheduler's clock; whichever runs out first
    // ends the transfer.
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.timeoutMs));
    // Stops a body whose announced length is over the limit; receive() counts the bytes for one
    // that announces none.
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBytes));
}

std::string CurlTransfer::refusalOf(const std::string& address) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    char* scheme = nullptr;
    char* host = nullptr;
    bool web = url && curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) == CURLUE_OK &&
               curl_url_get(url.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
               curl_url_get(url.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK &&
               (std::strcmp(scheme, "http") == 0 || std::strcmp(scheme, "https") == 0) && *host;
    curl_free(scheme);
    curl_free(host);
    return web ? std::string() : "only http and https addresses with a host are loaded";
}

CurlTransfer::~CurlTransfer() {
    CurlMulti::instance().remove(this);
    curl_easy_cleanup(easy_);
}

std::size_t CurlTransfer::running() { return CurlMulti::instance().size(); }

std::size_t CurlTransfer::receive(char* data, std::size_t size, std::size_t count, void* self) {
    auto* t = static_cast<CurlTransfer*>(self);
    std::size_t n = size * count;
    // The body never exceeds maxBytes, so the subtraction cannot wrap. With a limit of 10 and 8
    // bytes held, a chunk of 2 still fits and one of 3 is refused whole.
    if (n > t->limits_.maxBytes - t->body_.size()) {
        t->tooLarge_ = true;
        return 0;  // aborts the transfer
    }
    t->body_.insert(t->body_.end(), data, data + n);
    return n;
}

std::string CurlTransfer::describe(int code) const {
    if (code == CURLE_OK) return {};
    // An abort from receive() reaches here as a mere write error, so the flag is tested before
    // libcurl's own text.
    if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED)
        return "larger than " + std::to_string(limits_.maxBytes) + " bytes";
    return curlError_[0] ? curlError_ : curl_easy_strerror(static_cast<CURLcode>(code));
}

void CurlTransfer::finish(std::string error) {
    CurlMulti::instance().remove(this);
    finished_ = true;
    error_ = std::move(error);
    // Moved to a local so that the function outlives the transfer it may destroy.
    Done done = std::move(done_);
    done(*this);  // may destroy this transfer: nothing may follow
}

}  // namespace rt
