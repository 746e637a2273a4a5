/*
 * Decides whether an e-mail address or a password is acceptable in form, and refuses the call
 * through Require when it is not; neither check consults the database.
 */
#include "services/web/accounts/credentials.h"

#include "services/web/http/http_message.h"

namespace Services {

namespace {

constexpr size_t MaxEmailLength = 254;
constexpr size_t MinPasswordLength = 6;
constexpr size_t MaxPasswordLength = 128;

bool IsEmailAddress(std::string_view address) {
    // Taken as unsigned, since a signed char would make UTF-8 bytes above 127 negative and so
    // count as blanks.
    const auto isBlankOrControl = [](unsigned char letter) { return letter <= ' '; };
    if (address.size() > MaxEmailLength || std::ranges::count(address, '@') != 1 ||
        address.starts_with('@') || std::ranges::any_of(address, isBlankOrControl))
        return false;
    const std::string_view domain = address.substr(address.find('@') + 1);
    return domain.find('.') != std::string_view::npos && !domain.starts_with('.') &&
           !domain.ends_with('.');
}

}

void CheckEmailAddress(const std::string& address) {
    Require(IsEmailAddress(address), Status::Unprocessable, "invalid email address format");
}

void CheckPassword(const std::string& password) {
    Require(password.size() >= MinPasswordLength && password.size() <= MaxPasswordLength,
            Status::Unprocessable,
            fmt::format("invalid password: it needs {} to {} characters", MinPasswordLength,
                        MaxPasswordLength));
}

}
