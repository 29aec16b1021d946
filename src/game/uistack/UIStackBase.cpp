/*
 * Each change to the stack pairs an edit of the page list with what the root container shows. push
 * and pop edit the list and leave the movement to the pages' own slides, splice edits the list
 * alone, and clean removes pages without a slide. push and pop fetch the root through liveRoot
 * before they edit, so a root that has gone raises an error with the list unchanged.
 */
#include "src/game/uistack/UIStackBase.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kit {

UIStackBase::UIStackBase(std::shared_ptr<rt::DisplayObjectContainer> root) : _root(root) {
    if (!root) throw std::invalid_argument("a screen stack needs a root container to show its pages in");
}

std::shared_ptr<rt::DisplayObjectContainer> UIStackBase::liveRoot() const {
    auto root = _root.lock();
    if (!root) throw std::logic_error("the screen stack's root container has gone; make a new stack for a new root");
    return root;
}

std::shared_ptr<PushUIBase> UIStackBase::pageAt(int position) const {
    return position >= 0 && position < length() ? _uiStack[position] : nullptr;
}

void UIStackBase::push(std::shared_ptr<PushUIBase> page, PushUIBase::Callback callback) {
    if (!page) throw std::invalid_argument("push needs a page");
    auto root = liveRoot();
    page->_uiStack = std::static_pointer_cast<IUIStack>(weak_from_this().lock());
    root->addChild(page);  // first, so a page the root cannot take is not listed
    _uiStack.push_back(page);
    if (_uiStack.size() < 2) return;
    page->pushFromRight(std::move(callback));
    _uiStack[_uiStack.size() - 2]->popToLeft();
}

std::shared_ptr<PushUIBase> UIStackBase::pop(int count, PushUIBase::Callback callback) {
    // With three pages, count 2 passes because 3 is not below 2 + 1, while count 3 is refused
    // since it would leave no page.
    if (count < 1 || _uiStack.size() < static_cast<std::size_t>(count) + 1) return nullptr;
    auto root = liveRoot();
    auto top = _uiStack.back();
    _uiStack.pop_back();
    top->popToRight();
    // The top is already off, so count - 1 more go: from four pages with count 3, pop_back leaves
    // three and this leaves one.
    _uiStack.resize(_uiStack.size() - (count - 1));
    auto below = _uiStack.back();
    root->addChild(below);
    below->pushFromLeft(std::move(callback));
    return top;
}

void UIStackBase::splice(int start, int deleteCount) {
    if (start < 0 || start > length() || deleteCount < 0)
        throw std::out_of_range("splice(" + std::to_string(start) + ", " + std::to_string(deleteCount) +
                                ") on a stack of " + std::to_string(length()) +
                                " pages: start must be within 0..length and the count not negative");
    // Capping the count at the length first keeps the sum from overflowing: five pages, start 3
    // and a huge count give min(5, 3 + 5) = 5.
    int end = std::min(length(), start + std::min(deleteCount, length()));
    _uiStack.erase(_uiStack.begin() + start, _uiStack.begin() + end);
}

void UIStackBase::clean(bool keepTop) {
    std::size_t keep = keepTop && !_uiStack.empty() ? 1 : 0;
    auto root = _root.lock();
    while (_uiStack.size() > keep) {
        auto page = _uiStack.front();
        _uiStack.erase(_uiStack.begin());
        // A page that sits in another container, or in none, is only unlisted.
        if (root && page->parent() == root) root->removeChild(page);
    }
}

}  // namespace kit
