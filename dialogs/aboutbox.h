#pragma once

#include "core/prompter.h"

#include <QDialog>
#include <QLabel>

class Platform;
class QPushButton;

// A label that opens an address: blue and underlined while the pointer is over it.
class TLinkLabel : public QLabel {
    Q_OBJECT
public:
    TLinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setHover(bool hover);
};

// The About box "バージョン情報": the program's picture, version and date, the systems it runs on
// and the one it runs on, the maker's links and the download button.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    TAboutBox(Platform& platform, QWidget* parent = nullptr);

    // Fills the box for one showing.
    void setRequest(const AboutRequest& request);
    // The download button closed the box.
    bool downloadChosen() const { return m_download; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    Platform& m_platform;
    AboutRequest m_request;
    bool m_download = false;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Comments;
    QLabel* osLabel;
    TLinkLabel* MailLabel;
    TLinkLabel* HomeLabel;
    QPushButton* OKButton;
    QPushButton* Download;
};

// The program's picture: a cash book with the yen sign, drawn at the size asked for.
QPixmap ProgramPicture(int size);
