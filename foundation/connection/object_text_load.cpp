// Object texts from the server: fetched piece by piece into a movable block
// that grows (and the request is sent again) until the whole text fits.
#include <cstring>

#include "foundation/catalogue/db_object_info.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/connection/object_text.h"
#include "foundation/connection/server_connection.h"
#include "foundation/connection/sql_text.h"
#include "foundation/core/app_message.h"
#include "winapi/prompt.h"

using gantry::sql::Statement;

namespace {

// Both the first block size and the step by which it grows: 32768 bytes, then 65536, and so on.
constexpr std::size_t kBlockGrowth = 0x8000;

// Each name ends in a blank because the quoted object name is appended directly after it. Kinds
// without a case of their own use the procedure text call.
const char* TextProcedure(int32_t kind) {
    switch (kind) {
        case ObjectKind::Rule:
            return "sp_a_ruleinfo ";
        case ObjectKind::Default:
            return "sp_a_defaultinfo ";
        case ObjectKind::View:
            return "sp_a_viewinfo ";
        case ObjectKind::Trigger:
            return "sp_a_triggerinfo ";
        default:
            return "sp_a_spinfo ";
    }
}

void StopBox(const char* format, const std::string& name) {
    AppMessageBox(FormatText(format, name.c_str()), MB_OK | MB_ICONSTOP);
}

}  // namespace

// The pieces are gathered in a string and copied to the block only once complete. The out
// parameters are set just before the successful return, so a failure leaves a null block and
// length 0. On success the block is still locked, which keeps the returned pointer valid.
char* CServerConnection::LoadObjectText(const CDbObjectInfo& object, int32_t kind, HGLOBAL& block,
                                        int32_t& length) {
    block = nullptr;
    length = 0;
    if (handle_ == nullptr) return nullptr;
    const bool archived = object.IsArchived();
    Statement sql;
    if (archived) {
        sql.Raw("TXMM..Ver_ReadVersionText ")
            .Number(object.repositoryId)
            .Raw(", ")
            .Number(object.archiveVersion);
    } else {
        sql.Raw(TextProcedure(kind)).Literal(object.GetQualifiedName());
    }

    std::size_t size = kBlockGrowth;
    for (;;) {
        // GHND gives a movable, zero-filled block, so it must be locked before its bytes can be
        // reached.
        HGLOBAL h = GlobalAlloc(GHND, size);
        if (h == nullptr) {
            StopBox("Insufficient global memory to load object:\n%s", object.name);
            return nullptr;
        }
        char* bytes = static_cast<char*>(GlobalLock(h));
        if (bytes == nullptr) {
            GlobalFree(h);
            StopBox("Unable to lock global memory to load object:\n%s", object.name);
            return nullptr;
        }
        // Sent anew on each pass, because a pass that ran out of room has cancelled its results.
        if (!Send(sql)) {
            GlobalUnlock(h);
            GlobalFree(h);
            return nullptr;
        }

        std::string text;
        // Created afresh for each pass, so no line-end state from an abandoned reading carries
        // over.
        LineEndNormaliser lineEnds(version_ == kVersion600);
        // The version procedure's first result is its status.
        const gantry::sql::PieceReading reading =
            gantry::sql::ReadTextPieces(handle_, archived, lineEnds, size, text);
        if (reading.tooLong) {
            // The rest of the result has to be dropped before the same login can take the request
            // again.
            CancelQuery();
            GlobalUnlock(h);
            // GlobalFree returns null on success and the handle itself on failure; a failure ends
            // the load instead of trying a larger block.
            if (GlobalFree(h) != nullptr) {
                StopBox("Unable to unlock/free global memory:\n%s", object.name);
                return nullptr;
            }
            size += kBlockGrowth;
            continue;
        }
        lineEnds.Finish(text);
        // A reading without rows is not an error: the caller gets the placeholder line as the
        // text.
        const std::string whole =
            reading.anyRow ? gantry::sql::ClosedText(text) : std::string(kNoTextAvailable);
        std::memcpy(bytes, whole.c_str(), whole.size() + 1);
        block = h;
        length = static_cast<int32_t>(whole.size());
        return bytes;
    }
}

// Locking and unlocking are paired, so a block that the caller already holds locked stays locked
// afterwards.
uint32_t CServerConnection::TextChecksum(HGLOBAL block) {
    const char* bytes = static_cast<const char*>(GlobalLock(block));
    if (bytes == nullptr) return 0x12345678u;
    // The text ends at its first zero byte; the block size, which may exceed the size asked for,
    // only bounds the search.
    const uint32_t sum = TextChecksumOf(std::string_view(bytes, strnlen(bytes, GlobalSize(block))));
    GlobalUnlock(block);
    return sum;
}
