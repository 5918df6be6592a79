// SPDX-License-Identifier: MIT
// The message of an error.
#include "shell/error_message.h"

#include "calculation/errors.h"

namespace shell {

bool IsSilentError(std::exception_ptr error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const calculation::EAbort&) {
        return true;
    } catch (...) {
        return false;
    }
}

std::string ErrorMessage(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const calculation::Exception& e) {
        // what() would end at a typed NUL.
        return e.Message();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown error";
    }
}

} // namespace shell
