// Qt 6.4, before it reads a PNG file by its own means, asks every image
// plugin whether it reads that file, and so loads them all, QtSvg's among
// them, for the first icon of its own styles (the menu bar's extension
// button, at start-up). This plugin, compiled into the program, claims the
// PNG format and hands the file straight to Qt's own reader.
#define QT_STATICPLUGIN
#include <QImageIOHandler>
#include <QImageIOPlugin>
#include <QImageReader>

namespace zbk {

namespace {

// Set while Qt's reader is being chosen for a file this plugin took on, so
// that the plugin then declines it.
thread_local bool dansLecture = false;

class LecturePng : public QImageIOHandler {
 public:
  bool canRead() const override {
    if (!device()) return false;
    const bool png = device()->peek(8) == QByteArrayLiteral("\x89PNG\r\n\x1a\n");
    if (png) setFormat("png");
    return png;
  }
  bool read(QImage* image) override {
    dansLecture = true;
    QImageReader lecteur(device(), "png");
    lecteur.setAutoDetectImageFormat(false);
    const bool lue = lecteur.read(image);
    dansLecture = false;
    return lue;
  }
};

}  // namespace

class PngDirect : public QImageIOPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "PngDirect.json")

 public:
  Capabilities capabilities(QIODevice*, const QByteArray& format) const override {
    return format == "png" && !dansLecture ? CanRead : Capabilities();
  }
  QImageIOHandler* create(QIODevice* device, const QByteArray& format) const override {
    auto* lecture = new LecturePng;
    lecture->setDevice(device);
    lecture->setFormat(format);
    return lecture;
  }
};

}  // namespace zbk

#include "PngDirect.moc"
