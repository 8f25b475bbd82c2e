#pragma once

#include "reports/printed_sheet.h"
#include "work/long_work.h"

#include <QByteArray>
#include <QString>

class QPagedPaintDevice;
class QWidget;

// The one way a window prints: a PrintedSheet painted page by page on A4 into a PDF, which the
// player saves or prints from the system's own viewer, the same on every system.

// Paints every page of the sheet; the device's page layout gives the room. A long sheet is painted
// in the background: it says how many pages are done and stops between two when asked.
void PaintSheet(const PrintedSheet& sheet, QPagedPaintDevice& device, const LongWork& work = LongWork{});

// "Salva PDF...": the sheet as a PDF written whole at `path`; false after telling the player why.
bool SaveSheetPdf(QWidget* parent, const PrintedSheet& sheet, const QString& path);

// The sheet as the bytes of a PDF.
QByteArray SheetPdf(const PrintedSheet& sheet, const LongWork& work = LongWork{});

// The two above for a PDF already made, as a window's job makes it.
bool SavePdf(QWidget* parent, const QByteArray& pdf, const QString& path);
bool OpenPdfToPrint(QWidget* parent, const QByteArray& pdf);

// "Stampa...": the sheet as a PDF in the temporary folder, opened in the system's viewer to print;
// false after telling the player why not.
bool OpenSheetToPrint(QWidget* parent, const PrintedSheet& sheet);
