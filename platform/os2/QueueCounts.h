#pragma once

// Queue counts of an open tty. Each returns 0, or the errno of the call that failed; a
// device that has hung up fails at once.

// Bytes waiting to be read. When none wait, waits up to ReceiveWaitMs for some to arrive, so
// an idle reader polling this sleeps instead of spinning; a byte that arrives ends the wait.
int ReceiveQueueCount(int fd, unsigned& count);

// Bytes waiting to be sent, or queueSize when the device would refuse a write now (a
// pseudo-terminal reports no queue at all, only refusal), after waiting up to TransmitWaitMs
// for room. So room reported is room a write finds.
int TransmitQueueCount(int fd, unsigned queueSize, unsigned& count);

// Drops every byte received that nobody has read yet.
int DiscardReceiveQueue(int fd);
