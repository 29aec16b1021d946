/*
 * Each load() starts one CurlTransfer, whose callback done() decodes the body and ends in a single
 * event. transfer_ doubles as the sign that a load is running, so load() drops the old one before
 * it changes the address.
 */
#include "runtime/system/PictureLoader.h"

#include <stdexcept>

#include "runtime/display/ImageCodec.h"
#include "runtime/system/SystemServices.h"

namespace rt {

PictureLoader::PictureLoader()
    : PictureLoader(SystemServices::instance().settings().maxPictureBytes,
                    SystemServices::instance().settings().pictureTimeoutMs) {}

PictureLoader::PictureLoader(std::size_t maxBytes, double timeoutMs)
    : limits_{maxBytes, timeoutMs} {}

void PictureLoader::load(const std::string& address) {
    close();
    address_ = address;
    errorText_.clear();
    transfer_ = std::make_unique<CurlTransfer>(address, limits_, [this](CurlTransfer& t) { done(t); });
}

void PictureLoader::close() { transfer_.reset(); }

void PictureLoader::done(CurlTransfer& transfer) {
    // Emptying the member first makes loading() false when the listeners run, so they can start
    // another load; the local keeps the transfer alive while its error and body are read.
    std::unique_ptr<CurlTransfer> finished = std::move(transfer_);
    std::string error = transfer.error();
    std::shared_ptr<BitmapData> picture;
    if (error.empty()) {
        try {
            picture = ImageCodec::decode(transfer.body());
        } catch (const ImageCodecError& e) {
            error = e.what();
        }
    }
    finished.reset();
    if (!error.empty()) {
        errorText_ = "cannot load a picture from " + address_ + ": " + error;
        dispatchEvent(Event(Event::IO_ERROR));
        return;
    }
    bitmapData_ = std::move(picture);
    dispatchEvent(Event(Event::COMPLETE));
}

}  // namespace rt
