// Writes the program icon, or the picture of the close button, to a PNG file, or the icon to a
// Windows .ico file:
//   render_icon OUTPUT.png [SIZE]        the icon at SIZE pixels (256 when left out)
//   render_icon OUTPUT.png close         the close button's picture
//   render_icon OUTPUT.ico               the icon at every size it is drawn for
#include "ui/resources/artwork.h"
#include "ui/resources/icon_file.h"

#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QString>

#include <cstdio>
#include <vector>

namespace {

int WriteIco(const QString& output) {
    const QIcon icon = MakeProgramIcon();
    std::vector<int> sizes;
    for (const QSize& size : icon.availableSizes()) sizes.push_back(size.width());
    const QByteArray ico = IcoFileOf(icon, sizes);
    QFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(ico) != ico.size()) {
        std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "usage: render_icon OUTPUT.png [SIZE | close] | OUTPUT.ico\n");
        return 2;
    }
    const QString output = args.at(1);
    if (output.endsWith(QLatin1String(".ico"))) return WriteIco(output);
    const QString what = args.size() == 3 ? args.at(2) : QStringLiteral("256");

    QPixmap picture;
    if (what == QLatin1String("close")) {
        picture = MakeCloseBitmap();
    } else {
        bool ok = false;
        const int size = what.toInt(&ok);
        if (!ok || size <= 0) {
            std::fprintf(stderr, "render_icon: not a size: %s\n", qPrintable(what));
            return 2;
        }
        picture = MakeProgramIcon().pixmap(size, size);
    }
    if (!picture.save(output, "PNG")) {
        std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
