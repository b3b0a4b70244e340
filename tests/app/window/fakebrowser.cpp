// A browser module that stands in for the web engine in window tests: it completes every
// navigation as soon as the event loop runs and keeps the last text it was given in the
// widget's "html" property, where a test reads what the window showed.

#include "app/window/ubrowser.h"

#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace {

class TFakeBrowser : public QWidget, public IBrowser {
public:
    explicit TFakeBrowser(QWidget* Parent) : QWidget(Parent) {}

    QWidget* Widget() override { return this; }
    void Load(const QUrl& Url) override { Navigate(Url); }
    void SetHtml(const QString& Html) override {
        setProperty("html", Html);
        setProperty("shown", property("shown").toInt() + 1);
        Navigate(QUrl(QStringLiteral("data:text/html,report")));
    }
    QUrl Url() const override { return FUrl; }
    void PlainText(std::function<void(const QString& Text)> Done) override {
        Done(property("html").toString());
    }

private:
    void Navigate(const QUrl& Url) {
        FUrl = Url;
        QTimer::singleShot(0, this, [this] {
            if (OnNavigating)
                OnNavigating();
            if (OnNavigated)
                OnNavigated(FUrl, false);
        });
    }

    QUrl FUrl;
};

}  // namespace

extern "C" Q_DECL_EXPORT IBrowser* TrivaneNewBrowser(QWidget* Parent) {
    return new TFakeBrowser(Parent);
}
