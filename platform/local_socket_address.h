#pragma once
// The address of a window's local socket (the file named as its class in the runtime folder), shared by the
// listening and the sending side.

#include <QString>
#include <sys/un.h>

// The socket file of the window class; empty when there is no runtime folder.
QString F_Window_Socket_File(const QString& xcClass_Name);

// The address of the socket file; False when the name is empty or too long for an address.
bool F_Local_Socket_Address(const QString& xcd_File, sockaddr_un& xvAddress);
