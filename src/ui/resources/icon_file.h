#pragma once

#include <QByteArray>
#include <QIcon>

#include <span>

// An icon as a Windows .ico file, one PNG-compressed image for each size, for the resource that
// gives quorvela.exe its picture in Explorer, the Start menu and the taskbar.
QByteArray IcoFileOf(const QIcon& icon, std::span<const int> sizes);
