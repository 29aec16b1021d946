/*
 * Sends the app wall messages; hiding the logo is held back until the host is known, while the
 * other requests are dropped before then.
 */
#include "src/api/AppWallAPI.h"

#include "src/api/API.h"

namespace kit {

void AppWallAPI::showLogo() { API::apiCall("LUMIVO_SHOW_APP_STORE_LOGO"); }

void AppWallAPI::hideLogo() { API::addAPICall("LUMIVO_HIDE_APP_STORE_LOGO"); }

void AppWallAPI::open() { API::apiCall("LUMIVO_OPEN_APP_STORE"); }

rt::Value AppWallAPI::getData() { return API::apiCall("LUMIVO_GET_APP_STORE_DATA"); }

}  // namespace kit
