/*
 * Reads a JSON object into a SystemSettings through tables that map each field name to a function.
 * apply() parses the file and walks the object with applyFields(), which looks up each name and
 * calls its function to check the type and store the value. The "device" entry runs the same walk
 * on its nested object with a second table. All of it works on a copy that replaces the caller's
 * settings only at the end.
 */
#include "runtime/system/SystemSettingsFile.h"

#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>

namespace rt {

namespace {

using nlohmann::json;

struct Reader {
    std::filesystem::path folder;

    template <class T>
    static T value(const json& j, const std::string& field) {
        if constexpr (std::is_integral_v<T>) {
            // get<T>() converts between number types without complaint, so 2.5 would become 2 and
            // -1 a huge size; the kind is tested first. The parser marks whole numbers without a
            // minus sign as unsigned, and is_number_integer() accepts both kinds.
            bool fits = std::is_unsigned_v<T> ? j.is_number_unsigned() : j.is_number_integer();
            if (!fits)
                throw std::invalid_argument("field '" + field + "' must be a whole number" +
                                            (std::is_unsigned_v<T> ? " of at least 0" : ""));
        }
        try {
            return j.get<T>();
        } catch (const json::exception&) {
            throw std::invalid_argument("field '" + field + "' has the wrong type (" + j.type_name() + ")");
        }
    }
    std::filesystem::path path(const json& j, const std::string& field) const {
        std::filesystem::path p = value<std::string>(j, field);
        // With the settings in /etc/game/settings.json, "data" becomes /etc/game/data, while an
        // absolute path stays as it is.
        return p.is_relative() ? folder / p : p;
    }
};

using Field = std::function<void(const Reader&, const json&, const std::string& name, SystemSettings&)>;

template <class T>
Field setting(T SystemSettings::*member) {
    return [member](const Reader&, const json& j, const std::string& name, SystemSettings& s) {
        s.*member = Reader::value<T>(j, name);
    };
}

Field pathSetting(std::filesystem::path SystemSettings::*member) {
    return [member](const Reader& r, const json& j, const std::string& name, SystemSettings& s) {
        s.*member = r.path(j, name);
    };
}

template <class T>
Field deviceSetting(std::optional<T> DeviceSettings::*member) {
    return [member](const Reader&, const json& j, const std::string& name, SystemSettings& s) {
        // T is deduced from what the optional holds, and the assignment fills it; a field that the
        // file leaves out keeps its earlier value or stays unset.
        s.device.*member = Reader::value<T>(j, name);
    };
}

void applyFields(const std::map<std::string, Field>& fields, const Reader& r, const json& object, SystemSettings& s,
                 const std::string& where) {
    if (!object.is_object()) throw std::invalid_argument(where + " must be an object");
    for (const auto& [name, item] : object.items()) {
        auto it = fields.find(name);
        if (it == fields.end()) throw std::invalid_argument("unknown field '" + name + "' in " + where);
        it->second(r, item, name, s);
    }
}

const std::map<std::string, Field>& deviceFields() {
    // The window size has no entry here, so windowWidth in a file is refused as an unknown field.
    static const std::map<std::string, Field> fields{
        {"os", deviceSetting(&DeviceSettings::os)},
        {"dpi", deviceSetting(&DeviceSettings::dpi)},
        {"screenWidth", deviceSetting(&DeviceSettings::screenWidth)},
        {"screenHeight", deviceSetting(&DeviceSettings::screenHeight)},
        {"language", deviceSetting(&DeviceSettings::language)},
    };
    return fields;
}

const std::map<std::string, Field>& topFields() {
    static const std::map<std::string, Field> fields{
        {"appId", setting(&SystemSettings::appId)},
        {"appName", setting(&SystemSettings::appName)},
        {"dataDir", pathSetting(&SystemSettings::dataDir)},
        {"descriptorFile", pathSetting(&SystemSettings::descriptorFile)},
        {"picturesDir", pathSetting(&SystemSettings::picturesDir)},
        {"device",
         [](const Reader& r, const json& j, const std::string&, SystemSettings& s) {
             applyFields(deviceFields(), r, j, s, "device");
         }},
        {"maxPictureBytes", setting(&SystemSettings::maxPictureBytes)},
        {"pictureTimeoutMs", setting(&SystemSettings::pictureTimeoutMs)},
        {"opener", setting(&SystemSettings::opener)},
        {"openableSchemes", setting(&SystemSettings::openableSchemes)},
    };
    return fields;
}

}  // namespace

void SystemSettingsFile::apply(const std::filesystem::path& file, SystemSettings& settings) {
    std::ifstream in(file);
    if (!in) throw std::invalid_argument("cannot read the settings file " + file.string());
    // Fields are stored one by one, so a bad dpi can turn up after appId was already set; the copy
    // keeps the caller's settings whole.
    SystemSettings updated = settings;
    try {
        json document = json::parse(in);
        applyFields(topFields(), Reader{file.parent_path()}, document, updated, "the settings");
    } catch (const json::parse_error& e) {
        throw std::invalid_argument("the settings file " + file.string() + " is not JSON: " + e.what());
    } catch (const std::invalid_argument& e) {
        // Wrong types and unknown fields both arrive as std::invalid_argument, value() having
        // translated the library's exceptions; only the file's name is added here.
        throw std::invalid_argument("the settings file " + file.string() + ": " + e.what());
    }
    settings = std::move(updated);
}

}  // namespace rt
