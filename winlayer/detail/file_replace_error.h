// The system error code for a failed file replacement's errno value, shared
// by the settings files and ReplaceFileA so that a failure reads alike.
#pragma once

#include "winlayer/errors.h"

#include <cerrno>

namespace winlayer {

inline DWORD ReplaceErrorCode(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return ERROR_DISK_FULL;
        case EFBIG:
            return ERROR_FILE_TOO_LARGE;
        case ENOENT:
        case ENOTDIR:
            return ERROR_PATH_NOT_FOUND;
        case EROFS:
            return ERROR_WRITE_PROTECT;
        default:
            return ERROR_ACCESS_DENIED;
    }
}

}  // namespace winlayer
