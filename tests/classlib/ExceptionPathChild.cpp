// A small windowed program for the exception path: a main form whose handler raises, run
// through the class library's start-up, message loop and program-wide report. It answers
// every box itself (argv[1] lists the answers for the "Critical Error" boxes, e.g. "NY") and
// prints what it sees, so that a test can run it as a child process and judge its output
// and exit code. With "modal" as argv[2] the raising handler runs inside a modal form; with
// "unbuildable" the main form cannot be built.

#include "platform/classlib/Conversions.h"
#include "platform/classlib/forms/Controls.h"
#include "platform/classlib/forms/StartUp.h"
#include "platform/rtl/ExitChain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <string>

namespace {

class TRaisingForm : public TForm {
    Q_OBJECT

public:
    explicit TRaisingForm(TComponent* AOwner) : TForm(AOwner)
    {
        ReadForm("object RaisingForm: TRaisingForm\n"
                 "  Caption = 'Raising form'\n"
                 "  object Timer1: TTimer\n"
                 "    Interval = 10\n"
                 "    OnTimer = Timer1OnTimer\n"
                 "  end\n"
                 "end\n",
                 "raising form");
    }

    PUBLISHED(TTimer, Timer1);

    Q_INVOKABLE void Timer1OnTimer(TObject*)
    {
        ++ticks;
        std::printf("tick %d\n", ticks);
        if (ticks > 6) {
            std::printf("too many ticks\n");
            Application->Terminate();
            return;
        }
        if (raiseInModal && Owner() == Application) {
            // The main form opens a modal one, whose own timer raises.
            Timer1->Stop();
            TRaisingForm modal(nullptr);
            modal.ShowModal();
            std::printf("after ShowModal\n");
            return;
        }
        throw Exception("Boom " + IntToStr(ticks));
    }

    static inline bool raiseInModal = false;
    int ticks = 0;
};

// A main form whose description names a class that nobody registered.
class TBrokenForm : public TForm {
    Q_OBJECT

public:
    explicit TBrokenForm(TComponent* AOwner) : TForm(AOwner)
    {
        ReadForm("object BrokenForm: TBrokenForm\n  object Grid1: TStringGrid\n  end\nend\n", "broken form");
    }
};

std::string answers;

void AnswerBoxes()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
        return;
    }
    QString wanted = "&Ok";
    if (box->windowTitle() == "Critical Error") {
        wanted = !answers.empty() && answers.front() == 'Y' ? "&Yes" : "&No";
        if (!answers.empty()) {
            answers.erase(0, 1);
        }
    }
    std::printf("box [%s] %s -> %s\n", qPrintable(box->windowTitle()), qPrintable(box->text().replace('\n', '|')),
                qPrintable(wanted));
    std::fflush(stdout);
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        if (button->text() == wanted) {
            button->click();
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    StartWindowedProgram(argc, argv);
    answers = argc > 1 ? argv[1] : "";
    const std::string mode = argc > 2 ? argv[2] : "";
    TRaisingForm::raiseInModal = mode == "modal";
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, &AnswerBoxes);
    answering.start(5);
    try {
        RegisterClasses({ClassOf<TRaisingForm>(), ClassOf<TBrokenForm>(), ClassOf<TTimer>()});
        new TApplication(nullptr);
        if (mode == "unbuildable") {
            // Entered in the auto-create list too, as the program enters its main form.
            static TBrokenForm* mainForm = nullptr;
            TApplication::AddAutoCreateForm(mainForm);
            Application->CreateForm(mainForm);
            std::printf("form variable %s\n", mainForm == nullptr ? "nil" : "set");
        } else {
            TRaisingForm* mainForm = nullptr;
            Application->CreateForm(mainForm);
        }
        Application->Run();
        std::printf("loop ended\n");
    } catch (...) {
        ReportUnhandledException(std::current_exception());
    }
    std::printf("halting\n");
    HaltProgram(0);
}

#include "ExceptionPathChild.moc"
