#include "FormTableRows.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QLabel>
#include <QTest>
#include <QWidget>

namespace brimsel::test {
namespace {

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size()));
}

// What the control shows as its caption, "&" marks and all; empty for a control without one.
QString captionOf(const QWidget& control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    return {};
}

} // namespace

void addControlRows(const forms::Form& form)
{
    QTest::addColumn<QString>("control");
    for (const forms::Control& row : form.controls) {
        const QByteArray name = text(row.name).toUtf8();
        QTest::newRow(name.constData()) << text(row.name);
    }
}

void compareWithRow(const QWidget& window, const forms::Form& form, const QString& name)
{
    const forms::Control& row = forms::controlNamed(form, name.toStdString());
    const auto* control = window.findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    const QRect shown = control->geometry();
    const QRect laidOut(row.bounds.left, row.bounds.top, row.bounds.width, row.bounds.height);
    if (!row.autoSize) {
        QCOMPARE(shown, laidOut);
    } else {
        QCOMPARE(shown.top(), laidOut.top());
        if (row.alignment == forms::Alignment::Right)
            QCOMPARE(shown.right(), laidOut.right());
        else
            QCOMPARE(shown.left(), laidOut.left());
        // As tall as a line of the 11-pixel font, give or take the stand-in font.
        QVERIFY2(shown.height() >= 13 && shown.height() <= 15, qPrintable(QString::number(shown.height())));
    }
    // Panels, bevels, fields and lists show no caption of their own.
    if (qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QLabel*>(control))
        QCOMPARE(captionOf(*control), text(row.caption));
    QCOMPARE(QFontInfo(control->font()).bold(), row.bold);
}

} // namespace brimsel::test
