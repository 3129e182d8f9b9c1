// Keeps the C libraries under SDL from writing to the terminal while a device is being opened.
#pragma once

namespace engine {

/// While alive, the process's standard error goes to /dev/null; the destructor puts it
/// back as it was. Meant for the short calls into libraries that print their own notes
/// (the sound servers' and Wayland's "XDG_RUNTIME_DIR is invalid" while SDL probes its
/// audio and video drivers, ALSA's probing lines) where the game
/// reports the outcome itself in one log line afterwards. Nothing else should log meanwhile.
class QuietStderr {
  public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

}  // namespace engine
