#pragma once

#include "platform/os2/Os2Types.h"

#include <memory>

class SerialDevice;

// The open ports by handle. Handles count up from 1 and are never given out twice.
HFILE AddOpenPort(std::shared_ptr<SerialDevice> device);
// Null for a handle that was never given out or has been closed.
std::shared_ptr<SerialDevice> FindOpenPort(HFILE handle);
// Takes the port out of the table; null when there was none.
std::shared_ptr<SerialDevice> RemoveOpenPort(HFILE handle);
