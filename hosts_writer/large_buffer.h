#pragma once
// Room for a large buffer of bytes made at once. A hosts file of a million entries is hundreds of megabytes: its
// memory is asked for once, and in huge pages where the system gives them on request, so that filling it costs few
// page faults instead of one per 4 KB. Qt Core alone.

#include <QByteArray>

// Reserves room for the size in the bytes (kept), and asks for huge pages for that room.
void P_Reserve_Large(QByteArray& xvBytes, qsizetype xcSize);
