// What the frame loop needs from a window system: events in, a draw list out, sound.
#pragma once

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/input/InputEvent.h"
#include "engine/render/DrawList.h"

namespace engine {

/// One backend per process run. The null backend (headless) draws nothing; the SDL2
/// backend draws to a window or, offscreen, to a software surface.
class Backend {
public:
    virtual ~Backend() = default;
    /// Appends the events that arrived since the last call.
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;
    /// Pixel size of the 9:16 viewport that input positions and draw lists use.
    virtual Vec2 ScreenSize() const = 0;
    /// Draws the frame. A backend that shows nothing may ignore it.
    virtual void Present(const DrawList& list) = 0;
    /// Writes the last presented frame as PNG; false when this backend cannot.
    virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
    virtual AudioOutput& Audio() = 0;
    /// True when the backend paces frames itself (vsync); the loop then does not sleep.
    virtual bool PacesFrames() const { return false; }
    /// False when Present would throw the list away: the frame then builds no list at all.
    virtual bool Draws() const { return true; }
    /// False when the last Present found the same picture as the one before and drew
    /// nothing (nor waited for the display), so the loop has to pace that frame itself.
    virtual bool LastPresentDrew() const { return true; }
    /// Sleeps until input arrives or `seconds` have passed, whichever is first.
    virtual void WaitForInput(double seconds) {
        if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
};

/// A backend in front of another (an ad screen over the game's window, a touch replay):
/// everything goes through to `inner`; a layer overrides only what it changes.
class BackendLayer : public Backend {
public:
    explicit BackendLayer(Backend& inner) : inner_(inner) {}
    void PollEvents(std::vector<InputEvent>& out) override { inner_.PollEvents(out); }
    Vec2 ScreenSize() const override { return inner_.ScreenSize(); }
    void Present(const DrawList& list) override { inner_.Present(list); }
    bool SaveScreenshot(const std::filesystem::path& file) override { return inner_.SaveScreenshot(file); }
    AudioOutput& Audio() override { return inner_.Audio(); }
    bool PacesFrames() const override { return inner_.PacesFrames(); }
    bool Draws() const override { return inner_.Draws(); }
    bool LastPresentDrew() const override { return inner_.LastPresentDrew(); }
    void WaitForInput(double seconds) override { inner_.WaitForInput(seconds); }

protected:
    Backend& inner_;
};

/// Headless: no window, no sound, a fixed screen size.
class NullBackend final : public Backend {
public:
    explicit NullBackend(Vec2 screen = {1080, 1920}) : screen_(screen) {}
    void PollEvents(std::vector<InputEvent>&) override {}
    Vec2 ScreenSize() const override { return screen_; }
    void Present(const DrawList&) override {}
    bool Draws() const override { return false; }
    bool SaveScreenshot(const std::filesystem::path&) override { return false; }
    AudioOutput& Audio() override { return audio_; }

private:
    Vec2 screen_;
    NullAudioOutput audio_;
};

}  // namespace engine
