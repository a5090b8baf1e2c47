/*
 * Gives the log a fixed English text for a login result code.
 */
#include "Logic/messages/ConnectionMessages.h"

std::string LogicMessageLoginResult::DEBUG_GetErrorReason(int32_t resultCode) {
    switch (resultCode) {
        case kUnknownAccount: return "Unknown Account";
        case kClientTooOld: return "Version Mismatch (Client Too Old)";
        case kInternalServerError: return "Internal Server Error";
        case kAccountBanned: return "Account Banned";
        case kCsvMismatch: return "CSV Mismatch";
        case kClientTooNew: return "Version Mismatch (Client Too New)";
        // kSuccess and kNoAccountYet have no case and end here with the unknown codes, so the text
        // alone cannot tell them apart.
        default: return "";
    }
}
