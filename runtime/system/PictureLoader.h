#pragma once
// Loads one picture (PNG or JPEG) from an http(s) address without blocking a frame and reports
// "complete" or "ioError" on itself; the addresses come from the host, so no local file is read. What arrives is only ever decoded as a picture.
// Dropping the loader ends its download; nothing is reported then.
#include <memory>
#include <string>

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/BitmapData.h"
#include "runtime/system/CurlTransfer.h"

namespace rt {

class PictureLoader : public EventDispatcher {
public:
    // Limits from the program's settings.
    PictureLoader();
    PictureLoader(std::size_t maxBytes, double timeoutMs);

    // Starts loading, replacing a load still running (which then reports nothing).
    void load(const std::string& address);
    void close();

    bool loading() const { return transfer_ != nullptr; }
    const std::string& address() const { return address_; }
    // The last picture that arrived, or none.
    const std::shared_ptr<BitmapData>& bitmapData() const { return bitmapData_; }
    // Why the last load failed, for "ioError".
    const std::string& errorText() const { return errorText_; }

private:
    void done(CurlTransfer& transfer);

    CurlTransfer::Limits limits_;
    std::string address_;
    std::unique_ptr<CurlTransfer> transfer_;
    std::shared_ptr<BitmapData> bitmapData_;
    std::string errorText_;
};

}  // namespace rt
