#pragma once
// A care tool over a timeline clip that shows its status as a frame: 1 "normal",
// 2 "unavailable", 3 "dragging", 4 "cleaning". An unavailable tool takes no pointer input.
#include <memory>

#include "runtime/display/MovieClip.h"
#include "src/modules/cure/ToolItem.h"

namespace kit {

class MCToolItem : public ToolItem {
public:
    explicit MCToolItem(std::shared_ptr<rt::MovieClip> clip, int flags = 0);

    const std::shared_ptr<rt::MovieClip>& toolMC() const { return toolMC_; }

    // Shows the status frame even when the status stays the same.
    void setStatus(const std::string& status) override;

protected:
    void init() override;

private:
    static int frameOf(const std::string& status);
    void enablePointer(bool on);

    std::shared_ptr<rt::MovieClip> toolMC_;
};

}  // namespace kit
