#pragma once
// Another app's store page, opened from a tap: the iOS link on iOS, the other one elsewhere, and
// the tap tracked under the caller's key whether or not the page could be opened.
#include <string>

namespace kit {

void openStoreLink(const std::string& linkIOS, const std::string& linkOther, const char* trackingKey);

}  // namespace kit
