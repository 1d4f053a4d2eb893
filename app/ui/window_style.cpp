/*
 * Draws the extension arrow with the style's own right-arrow primitive on a transparent 16 x 16
 * pixmap and passes every other icon to the base style.
 */
#include "app/ui/window_style.h"

#include <QPainter>
#include <QStyleOption>

namespace gly {

QIcon WindowStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                const QWidget* widget) const {
    if (icon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    constexpr int kSize = 16;
    QPixmap arrow(kSize, kSize);
    arrow.fill(Qt::transparent);
    QPainter painter(&arrow);
    QStyleOption arrowOption;
    arrowOption.rect = arrow.rect();
    // The caller may give no widget, so a default palette stands in.
    arrowOption.palette = widget ? widget->palette() : QPalette();
    drawPrimitive(PE_IndicatorArrowRight, &arrowOption, &painter, widget);
    return QIcon(arrow);
}

}  // namespace gly
