#pragma once

// Line settings of an open tty. Each returns 0, or the errno of the call that failed.

// Any rate, not only the standard ones; input and output alike.
int SetBitRate(int fd, unsigned bitsPerSecond);

enum class Parity { None, Odd, Even, Mark, Space };

struct CharacterFormat {
    unsigned dataBits; // 5 to 8
    Parity parity;
    bool twoStopBits;
};

int SetCharacterFormat(int fd, const CharacterFormat& format);
