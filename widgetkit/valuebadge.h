#pragma once

#include <QLabel>
#include <QString>

namespace fontui {

// Small pill showing a number; sized once for the widest text it must hold.
class ValueBadge : public QLabel
{
public:
    ValueBadge(double ratio, const QString& sizingText, QWidget* parent = nullptr);

    void setDpr(double ratio);
    void refreshFont();
    void setModified(bool modified);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void syncFont();
    void updateMetrics();

    double m_dpr = 1.0;
    QString m_sizingText;
    bool m_modified = false;
    bool m_syncingFont = false;
};

} // namespace fontui
