#pragma once
// Drives the Baidu push-notification extension directly.
#include <string>
#include <vector>

#include "src/anes/ExtensionWrapper.h"

namespace kit {

class BaiduPushMain : public ExtensionWrapper {
public:
    static constexpr const char* EXTENSION_ID = "com.lumivo.anes.BaiduPush";

    static BaiduPushMain& instance() { return instanceOf<BaiduPushMain>(); }
    BaiduPushMain();

    void init(const std::string& apiKey, bool debug = false);
    // Puts "default" in front of the caller's list when it lacks it; an empty list does nothing.
    void setTags(std::vector<std::string>& tags);
    void createShortcut(const std::string& name, const std::string& iconURL, const std::string& linkURL);

protected:
    std::unique_ptr<rt::Event> makeEvent(const std::string& type) const override;
};

}  // namespace kit
