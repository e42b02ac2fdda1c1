// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A window made the first time it is asked for. Start-up makes the graph and help windows
// only once the main window has been painted, or earlier when a command reaches one of them
// first: whoever needs the window asks the holder, which makes it then. What has to be done
// to the window once it exists (keys shared, commands and callbacks connected) is handed to
// whenMade, in the order it is to run. A holder can also be given a window made elsewhere,
// which it does not own (the tests make all three windows at once), or none at all.
template <class Window> class WindowOnDemand {
public:
    using Make = std::function<std::unique_ptr<Window>()>;

    WindowOnDemand() = default;
    explicit WindowOnDemand(Window* made) : window_(made) {}
    explicit WindowOnDemand(Make make) : make_(std::move(make)) {}

    // The window, made now if it was not yet; null for a holder that has none.
    Window* get() {
        if (window_ == nullptr && make_) {
            owned_ = std::exchange(make_, {})();
            window_ = owned_.get();
            for (const auto& then : std::exchange(whenMade_, {}))
                then(*window_);
        }
        return window_;
    }
    Window* operator->() { return get(); }
    // The window if it exists, without making it.
    Window* ifMade() const { return window_; }

    // Runs `then` on the window once it exists: at once when it does already.
    void whenMade(std::function<void(Window&)> then) {
        if (window_ != nullptr)
            then(*window_);
        else if (make_)
            whenMade_.push_back(std::move(then));
    }

private:
    Make make_;
    std::unique_ptr<Window> owned_;
    Window* window_ = nullptr;
    std::vector<std::function<void(Window&)>> whenMade_;
};
