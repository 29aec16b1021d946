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
            bool fits = std::is_unsigned_v<T> ? j.is_number_unsigned() : j.is_number_integer();
            if (!fits) throw std::invalid_argument("field '" + field + "' must be a whole number" +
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
        return p.is_relative() ? folder / p : p;
    }
};

using Field = std::function<void(const Reader&, const json&, SystemSettings&)>;

const std::map<std::string, Field>& deviceFields() {
    static const std::map<std::string, Field> fields{
        {"os", [](const Reader&, const json& j, SystemSettings& s) { s.device.os = Reader::value<std::string>(j, "os"); }},
        {"dpi", [](const Reader&, const json& j, SystemSettings& s) { s.device.dpi = Reader::value<double>(j, "dpi"); }},
        {"screenWidth",
         [](const Reader&, const json& j, SystemSettings& s) { s.device.screenWidth = Reader::value<int>(j, "screenWidth"); }},
        {"screenHeight",
         [](const Reader&, const json& j, SystemSettings& s) { s.device.screenHeight = Reader::value<int>(j, "screenHeight"); }},
        {"language",
         [](const Reader&, const json& j, SystemSettings& s) { s.device.language = Reader::value<std::string>(j, "language"); }},
    };
    return fields;
}

void applyFields(const std::map<std::string, Field>& fields, const Reader& r, const json& object, SystemSettings& s,
                 const std::string& where) {
    if (!object.is_object()) throw std::invalid_argument(where + " must be an object");
    for (const auto& [name, item] : object.items()) {
        auto it = fields.find(name);
        if (it == fields.end()) throw std::invalid_argument("unknown field '" + name + "' in " + where);
        it->second(r, item, s);
    }
}

const std::map<std::string, Field>& topFields() {
    static const std::map<std::string, Field> fields{
        {"appId", [](const Reader&, const json& j, SystemSettings& s) { s.appId = Reader::value<std::string>(j, "appId"); }},
        {"appName", [](const Reader&, const json& j, SystemSettings& s) { s.appName = Reader::value<std::string>(j, "appName"); }},
        {"dataDir", [](const Reader& r, const json& j, SystemSettings& s) { s.dataDir = r.path(j, "dataDir"); }},
        {"descriptorFile",
         [](const Reader& r, const json& j, SystemSettings& s) { s.descriptorFile = r.path(j, "descriptorFile"); }},
        {"picturesDir", [](const Reader& r, const json& j, SystemSettings& s) { s.picturesDir = r.path(j, "picturesDir"); }},
        {"device", [](const Reader& r, const json& j, SystemSettings& s) { applyFields(deviceFields(), r, j, s, "device"); }},
        {"maxPictureBytes",
         [](const Reader&, const json& j, SystemSettings& s) {
             s.maxPictureBytes = Reader::value<std::size_t>(j, "maxPictureBytes");
         }},
        {"pictureTimeoutMs",
         [](const Reader&, const json& j, SystemSettings& s) {
             s.pictureTimeoutMs = Reader::value<double>(j, "pictureTimeoutMs");
         }},
        {"opener", [](const Reader&, const json& j, SystemSettings& s) { s.opener = Reader::value<std::string>(j, "opener"); }},
        {"openableSchemes",
         [](const Reader&, const json& j, SystemSettings& s) {
             s.openableSchemes = Reader::value<std::vector<std::string>>(j, "openableSchemes");
         }},
    };
    return fields;
}

}  // namespace

void SystemSettingsFile::apply(const std::filesystem::path& file, SystemSettings& settings) {
    std::ifstream in(file);
    if (!in) throw std::invalid_argument("cannot read the settings file " + file.string());
    SystemSettings updated = settings;
    try {
        json document = json::parse(in);
        applyFields(topFields(), Reader{file.parent_path()}, document, updated, "the settings");
    } catch (const json::parse_error& e) {
        throw std::invalid_argument("the settings file " + file.string() + " is not JSON: " + e.what());
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument("the settings file " + file.string() + ": " + e.what());
    }
    settings = std::move(updated);
}

}  // namespace rt
