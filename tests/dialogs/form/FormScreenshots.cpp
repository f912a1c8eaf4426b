// Writes pictures of both forms, the main window with each of its pages, into the folder
// given as the only argument, so that their layout can be looked at.

#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "link/Unit5.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <cstdio>

namespace {

// Pending events are handled before the grab, so that a page just brought to the front is laid out
// in its picture. A failed save is returned, not fatal, and the remaining pictures are still
// tried.
bool Save(QWidget* window, const QString& path)
{
    QCoreApplication::processEvents();
    const bool saved = window->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: form-screenshots <folder>\n");
        return 2;
    }
    QApplication qtApplication(argc, argv);
    Q_INIT_RESOURCE(forms);
    Unit5Init();
    Unit3Init();
    Unit2Init();
    TApplication application;
    application.CreateForm(NotebookDlg1);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    folder.mkpath(QStringLiteral("."));

    NotebookDlg1->Show();
    bool saved = Save(NotebookDlg1->Widget(), folder.filePath(QStringLiteral("main-window.png")));
    // The notebook starts disabled and would be pictured greyed out.
    NotebookDlg1->TabbedNotebook1->SetEnabled(true);
    for (int page = 0; page < NotebookDlg1->TabbedNotebook1->PageCount(); ++page) {
        NotebookDlg1->TabbedNotebook1->SetPageIndex(page);
        // With &= Save runs on each pass; && would skip the rest after one failure.
        saved &= Save(NotebookDlg1->Widget(), folder.filePath(QStringLiteral("page-%1.png").arg(page)));
    }
    // The profile notebook lies on outer page 3, so that page has to be in front first.
    NotebookDlg1->TabbedNotebook1->SetPageIndex(3);
    NotebookDlg1->TabbedNotebook2->SetPageIndex(1);
    saved &= Save(NotebookDlg1->Widget(), folder.filePath(QStringLiteral("page-3-profile-1.png")));
    NotebookDlg1->Panel1->SetVisible(true);
    NotebookDlg1->ProgressBar1->SetPosition(9);
    saved &= Save(NotebookDlg1->Widget(), folder.filePath(QStringLiteral("progress-panel.png")));

    TFindModem findModem(nullptr);
    // Show, unlike ShowModal, returns at once, so the picture can be taken without anyone closing
    // the dialog.
    findModem.Show();
    findModem.Label2->SetVisible(true);
    saved &= Save(findModem.Widget(), folder.filePath(QStringLiteral("find-modem.png")));
    return saved ? 0 : 1;
}
