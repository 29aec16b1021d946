/*
 * Sends push set-up, tag and shortcut requests to the extension by name, each announced by a trace
 * event just before the call.
 */
#include "src/anes/BaiduPushMain.h"

#include <algorithm>
#include <iostream>

#include "src/anes/BaiduPushEvent.h"

namespace kit {

BaiduPushMain::BaiduPushMain() : ExtensionWrapper(EXTENSION_ID) {
    // The base constructor has already created the context, so it can be dereferenced here.
    std::clog << "initExtension:" << *_extension << '\n';
}

void BaiduPushMain::init(const std::string& apiKey, bool debug) {
    trace("Call init");
    callExtension("__init", {apiKey, debug});
}

void BaiduPushMain::setTags(std::vector<std::string>& tags) {
    if (tags.empty()) return;
    // This changes the caller's vector itself, so passing it again adds no second "default".
    if (std::find(tags.begin(), tags.end(), "default") == tags.end()) tags.insert(tags.begin(), "default");
    std::string joined;
    // The list {"a", "b"}, now {"default", "a", "b"}, is sent as the single text "default,a,b".
    for (const auto& tag : tags) joined += (joined.empty() ? "" : ",") + tag;
    trace("Call setTags");
    callExtension("__settags", {joined});
}

void BaiduPushMain::createShortcut(const std::string& name, const std::string& iconURL, const std::string& linkURL) {
    trace("Call createShortcut");
    callExtension("__createshortcut", {name, iconURL, linkURL});
}

std::unique_ptr<rt::Event> BaiduPushMain::makeEvent(const std::string& type) const {
    return std::make_unique<BaiduPushEvent>(type);
}

}  // namespace kit
