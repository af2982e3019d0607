/*
 * Runs one HTTP transfer over a curl easy handle, from setup to a single result. Send opens the
 * download file if there is one, PrepareHandle fills the handle, and the pump takes it; curl then
 * calls OnHeaderLine and OnBodyData, which collect the answer or set a flag and stop the transfer.
 * Finish weighs those flags with curl's code and the status and passes the verdict to FinishWith,
 * except for a good download, which a worker checks and commits before PollCommit finishes it.
 * State moves from Created to Sending to Done, and setters guarded by CanConfigure work only in
 * Created.
 */
#include "engine/net/WebRequest.h"

#include "engine/debug/Log.h"
#include "engine/net/UrlOrigin.h"
#include "engine/net/WebRequestPump.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <curl/curl.h>
#include <utility>

namespace engine::net {
namespace {

CURL* Easy(void* easy) {
    return static_cast<CURL*>(easy);
}

// Header lines arrive with their line ending, so the back also sheds CR and LF; the blank line
// that closes the headers becomes empty.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    HeaderNameLess less;
    return !less(a, b) && !less(b, a);
}

const char* MethodName(WebRequest::Method method) {
    switch (method) {
    case WebRequest::Method::Get:
        return "GET";
    case WebRequest::Method::Post:
        return "POST";
    case WebRequest::Method::Put:
        return "PUT";
    case WebRequest::Method::Delete:
        return "DELETE";
    }
    return "GET";
}

// Failures after an answer started to arrive: the server spoke, but what it sent is unusable.
bool IsDataError(CURLcode code) {
    return code == CURLE_PARTIAL_FILE || code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING ||
           code == CURLE_FILESIZE_EXCEEDED;
}

} // namespace

WebRequest::WebRequest(Token, Method method, std::string url) : method_(method), url_(std::move(url)) {}

WebRequest::~WebRequest() {
    ReleaseHandle();
}

// Finish and FinishWith call shared_from_this, which needs a shared_ptr as owner; make_shared
// provides it.
std::shared_ptr<WebRequest> WebRequest::Create(Method method, std::string url) {
    return std::make_shared<WebRequest>(Token{}, method, std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return Create(Method::Get, std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string_view body,
                                             std::string_view contentType) {
    auto request = Create(Method::Post, std::move(url));
    request->SetBody(body, contentType);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string_view body,
                                            std::string_view contentType) {
    auto request = Create(Method::Put, std::move(url));
    request->SetBody(body, contentType);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Delete(std::string url) {
    return Create(Method::Delete, std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::Download(std::string url, std::filesystem::path path) {
    auto request = Create(Method::Get, std::move(url));
    request->SetDownloadPath(std::move(path));
    return request;
}

const std::string& WebRequest::LoggedUrl() const {
    return logName_.empty() ? url_ : logName_;
}

// PrepareHandle reads the settings once and gives curl a pointer into requestBody_, so a change
// after Send would be ignored or could leave curl reading freed memory.
bool WebRequest::CanConfigure(const char* what) const {
    if (state_ == State::Created) return true;
    ENGINE_LOG_WARN("web: {} ignored, request to {} already sent", what, LoggedUrl());
    return false;
}

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    if (!CanConfigure("SetRequestHeader")) return;
    if (!IsValidHeaderName(name) || !IsValidHeaderValue(value)) {
        ENGINE_LOG_WARN("web: refused malformed request header '{}'", name);
        return;
    }
    // Names match without case, so setting "accept" after "Accept" replaces the value and keeps
    // the first spelling.
    requestHeaders_.insert_or_assign(std::string(name), std::string(value));
}

void WebRequest::SetBody(std::string_view text, std::string_view contentType) {
    if (!CanConfigure("SetBody")) return;
    requestBody_.assign(text);
    contentType_.assign(contentType);
    // Tracked apart from the size, so a DELETE given an empty body still sends one.
    hasBody_ = true;
}

void WebRequest::SetBody(std::span<const std::uint8_t> bytes, std::string_view contentType) {
    SetBody(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), contentType);
}

void WebRequest::SetTimeout(double seconds) {
    if (!CanConfigure("SetTimeout")) return;
    // Refuses zero, negatives, NaN and infinity, none of which converts to a usable millisecond
    // count in PrepareHandle.
    if (!(seconds > 0.0) || !std::isfinite(seconds)) {
        ENGINE_LOG_WARN("web: refused time-out {} s for {}", seconds, LoggedUrl());
        return;
    }
    timeout_ = seconds;
}

void WebRequest::SetDeadline(double seconds) {
    if (!CanConfigure("SetDeadline")) return;
    if (!(seconds > 0.0) || !std::isfinite(seconds)) {
        ENGINE_LOG_WARN("web: refused deadline {} s for {}", seconds, LoggedUrl());
        return;
    }
    deadline_ = seconds;
}

void WebRequest::SetMaxBodyBytes(std::uint64_t bytes) {
    if (!CanConfigure("SetMaxBodyBytes")) return;
    // To curl a MAXFILESIZE of 0 means no limit, whereas OnBodyData would refuse the first byte.
    if (bytes == 0) {
        ENGINE_LOG_WARN("web: refused a body cap of 0 bytes for {}", LoggedUrl());
        return;
    }
    maxBodyBytes_ = bytes;
}

void WebRequest::SetLimits(const RequestLimits& limits) {
    SetDeadline(limits.deadlineSeconds);
    SetMaxBodyBytes(limits.maxBodyBytes);
}

void WebRequest::SetDownloadPath(std::filesystem::path path) {
    if (!CanConfigure("SetDownloadPath")) return;
    downloadPath_ = std::move(path);
}

void WebRequest::SetRedirects(Redirects redirects) {
    if (!CanConfigure("SetRedirects")) return;
    redirects_ = redirects;
}

void WebRequest::SetDownloadCheck(std::function<bool(const std::filesystem::path& file)> check) {
    if (!CanConfigure("SetDownloadCheck")) return;
    downloadCheck_ = std::move(check);
}

void WebRequest::OnComplete(std::function<void(WebRequest&)> callback) {
    // Not held to the Created state: FinishWith reads the callback at the end, so one set while
    // sending still counts.
    onComplete_ = std::move(callback);
}

std::span<const std::uint8_t> WebRequest::bytes() const {
    // A view into body_, not a copy: it can go stale when more data arrives or the body is
    // cleared.
    return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
}

float WebRequest::progress() const {
    if (state_ == State::Created) return -1.0f;
    // Sending without a handle: the whole body is in and the file is being put in place.
    if (state_ == State::Done || easy_ == nullptr) return reportedProgress_ = 1.0f;
    curl_off_t length = -1;
    curl_easy_getinfo(Easy(easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length > 0) {
        const float share = std::min(
            1.0f, static_cast<float>(static_cast<double>(downloadedBytes_) / static_cast<double>(length)));
        // The reported value does not fall when a later answer announces a larger length: after
        // 0.5, a share of 0.3 still reports 0.5.
        reportedProgress_ = std::max(reportedProgress_, share);
    }
    return reportedProgress_;
}

std::string WebRequest::GetResponseHeader(std::string_view name) const {
    auto it = responseHeaders_.find(name);
    return it == responseHeaders_.end() ? std::string() : it->second;
}

void WebRequest::Send() {
    if (state_ != State::Created) {
        ENGINE_LOG_WARN("web: request to {} sent twice; ignored", LoggedUrl());
        return;
    }
    // Set before any step that can fail, so a request that fails to start cannot be sent again.
    state_ = State::Sending;
    if (!downloadPath_.empty() && !downloadFile_.Open(downloadPath_)) {
        FinishWith(WebRequestResult::DataProcessingError, "Cannot create download file");
        return;
    }
    if (!PrepareHandle() || !WebRequestPump::Instance().Add(*this)) {
        ReleaseHandle();
        FinishWith(WebRequestResult::ConnectionError, "Cannot start request");
        return;
    }
}

bool WebRequest::PrepareHandle() {
    CURL* easy = curl_easy_init();
    if (easy == nullptr) return false;
    easy_ = easy;
    // curl writes its message into this buffer during the transfer, so the string must not be
    // resized until the handle is gone. It starts zeroed so that Finish can tell when nothing was
    // written.
    curlError_.assign(CURL_ERROR_SIZE, '\0');

    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<char*>(this));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, curlError_.data());
    // Keeps curl from using signals for time-outs, which do not mix with a program of several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Addresses come from configuration and servers: never let one read local files or speak
    // another protocol, directly or through a redirect.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnBodyData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequest::OnHeaderLine);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);

    // "Idle": connecting may take the whole time-out, and afterwards the transfer fails only when
    // less than one byte a second moved for that long, so a long but steady download is never cut.
    double timeout = timeout_.value_or(WebRequestPump::DefaultTimeout());
    // Rounded up because 0 would mean curl's default: 0.0004 s gives 1 ms. The low-speed time
    // counts whole seconds and 0 turns it off, so 2.5 s gives 2500 ms here and 3 s there.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::ceil(timeout * 1000.0)));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(std::ceil(timeout))));
    if (deadline_)
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(*deadline_ * 1000.0)));
    // An announced length past the cap fails before any byte; OnBodyData counts the rest.
    if (maxBodyBytes_)
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(*maxBodyBytes_));

    switch (method_) {
    case Method::Get:
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        break;
    // No option here: POST always sends a body, even an empty one, so the branch below sets
    // CURLOPT_POST.
    case Method::Post:
        break;
    case Method::Put:
    case Method::Delete:
        // Only replaces the method word; a PUT, or a DELETE with a body, still goes through curl's
        // POST handling below.
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, MethodName(method_));
        break;
    }
    bool sendsBody =
        method_ == Method::Post || method_ == Method::Put || (method_ == Method::Delete && hasBody_);
    if (method_ == Method::Get && hasBody_) ENGINE_LOG_WARN("web: body of GET {} not sent", LoggedUrl());
    if (sendsBody) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // curl keeps this pointer and does not copy the bytes, so requestBody_ has to stay
        // unchanged until the handle is released. The explicit size lets a body hold NUL bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, requestBody_.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(requestBody_.size()));
    }

    for (const auto& [name, value] : requestHeaders_) {
        // "Name;" is curl's way to send a header with an empty value; "Name:" would remove it.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        headerList_ = curl_slist_append(headerList_, line.c_str());
    }
    if (sendsBody && requestHeaders_.find("Content-Type") == requestHeaders_.end()) {
        // Without a type of our own curl would label the body as a form.
        std::string line = contentType_.empty() ? "Content-Type:" : "Content-Type: " + contentType_;
        headerList_ = curl_slist_append(headerList_, line.c_str());
    }
    if (requestHeaders_.find("Expect") == requestHeaders_.end()) {
        // Large bodies would otherwise wait for a "100 Continue" that some servers never send.
        headerList_ = curl_slist_append(headerList_, "Expect:");
    }
    // curl does not copy the list either, so headerList_ is freed only after the handle is cleaned
    // up.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList_);
    return true;
}

// curl may call this many times per answer. Returning anything but the byte count makes the
// transfer fail with CURLE_WRITE_ERROR, and the flag set beforehand tells Finish the real cause.
std::size_t WebRequest::OnBodyData(char* data, std::size_t size, std::size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    std::size_t bytes = size * count;
    // A body of exactly the cap passes. With a cap of 1048576 and 1040000 received, a 16384-byte
    // chunk would reach 1056384, so the whole chunk is refused.
    if (request->maxBodyBytes_ && request->downloadedBytes_ + bytes > *request->maxBodyBytes_) {
        request->bodyTooLarge_ = true;
        return 0; // curl aborts the transfer
    }
    long status = 0;
    curl_easy_getinfo(Easy(request->easy_), CURLINFO_RESPONSE_CODE, &status);
    // The body of an error answer goes to memory, where the server's message can be read, and
    // stays out of the download file.
    if (request->downloadFile_.IsOpen() && status < 400) {
        if (!request->downloadFile_.Write(data, bytes)) {
            request->downloadWriteFailed_ = true;
            return 0;
        }
    } else {
        if (request->body_.empty()) request->ReserveBody();
        request->body_.append(data, bytes);
    }
    request->downloadedBytes_ += bytes;
    return bytes;
}

void WebRequest::ReserveBody() {
    // Growing by doubling copies a large answer several times over; the announced length is
    // trusted only as far as the body cap (or a modest default) goes.
    constexpr curl_off_t MAX_RESERVE = 16 * 1024 * 1024;
    curl_off_t length = -1;
    curl_easy_getinfo(Easy(easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    const curl_off_t cap = maxBodyBytes_ ? static_cast<curl_off_t>(*maxBodyBytes_) : MAX_RESERVE;
    // A length of -1 (unknown) or past the cap reserves nothing, and append then grows the body as
    // needed.
    if (length > 0 && length <= cap) body_.reserve(static_cast<std::size_t>(length));
}

std::size_t WebRequest::OnHeaderLine(char* data, std::size_t size, std::size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    std::size_t bytes = size * count;
    std::string_view line = Trim(std::string_view(data, bytes));
    if (line.starts_with("HTTP/")) {
        // A new answer (after a redirect or an interim 100): only the last one's headers count.
        request->statusLine_.assign(line);
        request->responseHeaders_.clear();
    } else if (auto colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
        std::string name(Trim(line.substr(0, colon)));
        std::string_view value = Trim(line.substr(colon + 1));
        // The status line came before this header, so IsRedirectStatus judges the same answer; a
        // Location on a 201 is no redirect and is stored like other headers.
        if (request->redirects_ != Redirects::Any && EqualsNoCase(name, "Location") &&
            request->IsRedirectStatus() && !request->AllowsRedirectTo(value)) {
            // Refused while the answer's headers arrive, so curl never sends the next request.
            request->redirectRefused_ = true;
            return 0;
        }
        // A repeated header joins the earlier value: "a" then "b" is stored as "a, b".
        auto [it, inserted] = request->responseHeaders_.try_emplace(std::move(name), value);
        if (!inserted) it->second.append(", ").append(value);
    }
    return bytes;
}

bool WebRequest::IsRedirectStatus() const {
    // "HTTP/1.1 307 Temporary Redirect": the code of the answer whose headers are arriving.
    const auto space = statusLine_.find(' ');
    // Looks at the first digit only: in that example the space is at index 8 and the digit at 9. A
    // status line without a code gives false.
    return space != std::string::npos && statusLine_.size() > space + 1 && statusLine_[space + 1] == '3';
}

bool WebRequest::AllowsRedirectTo(std::string_view location) const {
    char* current = nullptr;
    // The effective address is the one now answering, after earlier redirects, so each hop is
    // judged against the one before it.
    curl_easy_getinfo(Easy(easy_), CURLINFO_EFFECTIVE_URL, &current);
    if (current == nullptr) return false;
    auto target = ResolveRedirect(current, location);
    if (!target) return false;
    if (redirects_ == Redirects::SecureOrLoopback) return IsSecureOrLoopback(*target);
    auto from = ParseUrlOrigin(current);
    auto to = ParseUrlOrigin(*target);
    // Scheme, host and port must all match: an https host without a port equals the same host with
    // 443, but going from http to https on one host is refused.
    return from && to && *from == *to;
}

void WebRequest::Finish(int curlCode) {
    auto code = static_cast<CURLcode>(curlCode);
    // Has to be read before ReleaseHandle, as the status lives in the handle.
    if (easy_ != nullptr) curl_easy_getinfo(Easy(easy_), CURLINFO_RESPONSE_CODE, &responseCode_);
    std::string curlMessage = curlError_.c_str();
    if (curlMessage.empty()) curlMessage = curl_easy_strerror(code);
    ReleaseHandle();

    // A refused redirect also arrives as a write error, so its flag is tested before the code.
    if (redirectRefused_) {
        FinishWith(WebRequestResult::ProtocolError, "Redirect to another address refused");
    } else if (code == CURLE_OK && responseCode_ >= 400) {
        FinishWith(WebRequestResult::ProtocolError,
                   statusLine_.empty() ? "HTTP error " + std::to_string(responseCode_) : statusLine_);
    } else if (code == CURLE_OK) {
        if (downloadFile_.IsOpen()) {
            // Flushing a large file takes tens of milliseconds: a worker does it, and a later frame's
            // pump finishes the request.
            committing_ = std::async(std::launch::async, [this] { return CheckAndCommit(); });
            WebRequestPump::Instance().QueueCommit(shared_from_this());
        } else {
            FinishWith(WebRequestResult::Success, "");
        }
    } else if (bodyTooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
        // The part received so far is dropped and its memory given back, so no truncated body is
        // left to read.
        body_.clear();
        body_.shrink_to_fit();
        FinishWith(WebRequestResult::DataProcessingError,
                   "Answer larger than the limit of " + std::to_string(maxBodyBytes_.value_or(0)) + " bytes");
    } else if (downloadWriteFailed_) {
        FinishWith(WebRequestResult::DataProcessingError, "Cannot write download file");
    } else if (IsDataError(code)) {
        FinishWith(WebRequestResult::DataProcessingError, curlMessage);
    } else {
        timedOut_ = code == CURLE_OPERATION_TIMEDOUT;
        FinishWith(WebRequestResult::ConnectionError, curlMessage);
    }
}

void WebRequest::FinishWith(WebRequestResult result, std::string error, bool logFailure) {
    // Removes a temporary left by a failure. After a commit the file is already closed and this
    // does nothing.
    downloadFile_.Discard();
    state_ = State::Done;
    result_ = result;
    error_ = std::move(error);
    if (logFailure && result != WebRequestResult::Success) {
        ENGINE_LOG_WARN("web: {} {} failed ({}): {}", MethodName(method_),
                        logName_.empty() ? LoggedUrl() : logName_, ToString(result), error_);
    }
    // Comes last, when state_, result_ and error_ already hold what the callback will read.
    if (onComplete_) WebRequestPump::Instance().QueueCompletion(shared_from_this());
}

WebRequest::CommitOutcome WebRequest::CheckAndCommit() {
    // The check reads what is already in the page cache while the disk catches up, so checking
    // costs no time on top of the flush.
    std::future<bool> checking;
    if (downloadCheck_) {
        checking = std::async(std::launch::async,
                              [this, file = downloadFile_.TempPath()] { return downloadCheck_(file); });
    }
    const bool flushed = downloadFile_.Flush();
    // get() waits for the check to end, so the file is not removed or renamed while it is being
    // read. With no check set the future is invalid and the file passes.
    const bool checked = !checking.valid() || checking.get();
    if (!checked) {
        downloadFile_.Discard();
        return CommitOutcome::CheckFailed;
    }
    // Commit finds the flush already done, which leaves the close and the rename. After a failed
    // flush the file stays open and FinishWith discards it.
    if (!flushed || !downloadFile_.Commit()) return CommitOutcome::WriteFailed;
    return CommitOutcome::Committed;
}

// True means nothing is left to wait for. Until the future is ready the worker owns downloadFile_;
// get() takes the outcome once and leaves the future invalid, so a second call returns true
// without finishing twice.
bool WebRequest::PollCommit(bool wait) {
    if (!committing_.valid()) return true;
    if (!wait && committing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    switch (committing_.get()) {
    case CommitOutcome::Committed:
        FinishWith(WebRequestResult::Success, "");
        break;
    case CommitOutcome::WriteFailed:
        FinishWith(WebRequestResult::DataProcessingError, "Cannot write download file");
        break;
    case CommitOutcome::CheckFailed:
        FinishWith(WebRequestResult::DataProcessingError, "Downloaded file failed its check");
        break;
    }
    return true;
}

void WebRequest::Abort() {
    if (state_ == State::Done) return;
    // The whole answer is in already: what is left is putting it on disk.
    if (committing_.valid()) {
        // Waits for the worker, so an abort this late can still end in Success.
        PollCommit(true);
        return;
    }
    ReleaseHandle();
    // The caller chose this, so it is no failure worth a warning.
    FinishWith(WebRequestResult::ConnectionError, "Request aborted", false);
}

void WebRequest::ReleaseHandle() {
    if (easy_ != nullptr) {
        // A handle has to leave the multi before its cleanup, and the header list may go only
        // after the handle that uses it. The nulls make a second call, as from the destructor, do
        // nothing.
        WebRequestPump::Instance().Remove(*this);
        curl_easy_cleanup(Easy(easy_));
        easy_ = nullptr;
    }
    if (headerList_ != nullptr) {
        curl_slist_free_all(headerList_);
        headerList_ = nullptr;
    }
}

void WebRequest::Detach(void* multi) {
    // Shutdown path: the pump is being destroyed, so neither it nor the log may be touched.
    if (committing_.valid()) committing_.wait();
    if (easy_ != nullptr) {
        if (multi != nullptr) curl_multi_remove_handle(static_cast<CURLM*>(multi), Easy(easy_));
        curl_easy_cleanup(Easy(easy_));
        easy_ = nullptr;
    }
    if (headerList_ != nullptr) {
        curl_slist_free_all(headerList_);
        headerList_ = nullptr;
    }
    downloadFile_.Discard();
    // The end state is set by hand, since FinishWith could log and would queue the callback with
    // the pump; onComplete_ is therefore not called.
    state_ = State::Done;
    result_ = WebRequestResult::ConnectionError;
    error_ = "Request aborted";
}

} // namespace engine::net
