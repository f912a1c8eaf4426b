#pragma once

#include <memory>

// Line settings of an open tty. Each returns 0, or the errno of the call that failed.

// Any rate, not only the standard ones; input and output alike.
int SetBitRate(int fd, unsigned bitsPerSecond);

enum class Parity { None, Odd, Even, Mark, Space };

struct CharacterFormat {
    unsigned DataBits; // 5 to 8
    ::Parity Parity;
    bool TwoStopBits;
};

int SetCharacterFormat(int fd, const CharacterFormat& format);

struct termios2;

// All of a tty's settings as they stood at one moment, a bit rate outside the standard
// ones included, so that they can be put back exactly as another program left them.
class SavedLineSettings {
public:
    SavedLineSettings();
    ~SavedLineSettings();
    SavedLineSettings(const SavedLineSettings&) = delete;
    SavedLineSettings& operator=(const SavedLineSettings&) = delete;

    int Save(int fd);
    // Does nothing when nothing was saved.
    int Restore(int fd) const;
    // What Save found; null before.
    const struct termios2* Saved() const { return settings_.get(); }

private:
    std::unique_ptr<struct termios2> settings_;
};
