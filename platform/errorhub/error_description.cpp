// CErrorDescription, the error record, with its own allocation.
#include <cstdlib>
#include <cstring>

#include "errorhub/error_store.h"
#include "errorhub/errorhub.h"
#include "errorhub/record_stamp.h"

namespace {

// A copy of the text in memory of its own; nullptr for a null text or when
// memory runs out (readers accept a missing text).
char* CopyText(const char* text) {
    if (text == nullptr) return nullptr;
    const std::size_t n = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(n));
    if (copy != nullptr) std::memcpy(copy, text, n);
    return copy;
}

}  // namespace

CErrorDescription::CErrorDescription(int lineNo, const char* hostFile, const char* function, int msgNo,
                                     const char* errorMsg, int severity)
    : hostFile_(CopyText(hostFile)),
      function_(CopyText(function)),
      errorMsg_(CopyText(errorMsg)),
      lineNo_(lineNo),
      msgNo_(msgNo),
      severity_(severity) {
    const RecordStamp now = StampNow();
    timeStamp_ = now.timeStamp;
    ticks_ = now.ticks;
    process_ = now.process;
}

CErrorDescription::~CErrorDescription() {
    std::free(hostFile_);
    std::free(function_);
    std::free(errorMsg_);
}

void* CErrorDescription::operator new(std::size_t size) noexcept {
    return ErrorStore::Instance().AllocateRecord(size);
}

void CErrorDescription::operator delete(void* block) noexcept {
    std::free(block);
}

const char* CErrorDescription::GetFunction() const {
    return function_;
}
const char* CErrorDescription::GetHostFile() const {
    return hostFile_;
}
const char* CErrorDescription::GetErrorMsg() const {
    return errorMsg_;
}
int CErrorDescription::GetLineNo() const {
    return lineNo_;
}
int CErrorDescription::GetMsgNo() const {
    return msgNo_;
}
int CErrorDescription::GetSeverity() const {
    return severity_;
}
uint32_t CErrorDescription::GetTimeStamp() const {
    return timeStamp_;
}
uint32_t CErrorDescription::GetTicksCount() const {
    return ticks_;
}
uint32_t CErrorDescription::GetProcess() const {
    return process_;
}

// The marker makes its module known from load time on, so that its key
// names it before any record is filed.
CMarkerDescription::CMarkerDescription(int /*lineNo*/, const char* hostFile, const char* /*function*/,
                                       int /*flags*/) {
    try {
        ErrorStore::Instance().Register(hostFile);
    } catch (...) {
        // Out of memory at load: the module becomes known with its first record.
    }
}

CMarkerDescription::~CMarkerDescription() = default;

CErrorHandler::CErrorHandler() = default;

// The held records belong to every library of the process; a handler going
// away at unload leaves them to the others.
CErrorHandler::~CErrorHandler() = default;

int CErrorHandler::CleanHandler(int /*flags*/) {
    return ErrorStore::Instance().Clear();
}
