#pragma once
// The window's style: the system's, except for the menu bar's overflow
// arrow. Qt loads that arrow from a picture file, which offers the file to
// every image plugin and so loads them all at start-up; it is drawn here.

#include <QProxyStyle>

namespace gly {

class WindowStyle : public QProxyStyle {
  public:
    // Over the style named `key`, the one the system chose.
    explicit WindowStyle(const QString& key) : QProxyStyle(key) {}
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace gly
