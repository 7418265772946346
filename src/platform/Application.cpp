#include "Application.h"

TApplication* Application = nullptr;

TApplication::TApplication(TApplicationHost* host) : TComponent(nullptr), host(host)
{
    Application = this;
}

TApplication::~TApplication()
{
    if (Application == this)
        Application = nullptr;
}

void TApplication::SetTitle(const std::string& newTitle)
{
    title = newTitle;
    if (host)
        host->TitleChanged(title);
}

void TApplication::Adopt(TForm& form)
{
    if (!mainForm) {
        mainForm = &form;
        form.SetClosingEndsProgram([this] { Terminate(); });
    }
    if (host)
        form.AttachHandle(host->CreateFormHandle(form));
    form.DoCreate();
}

void TApplication::Run()
{
    if (!mainForm || terminated)
        return;
    mainForm->Show();
    if (host)
        host->Run(*mainForm);
}

void TApplication::Terminate()
{
    if (terminated)
        return;
    terminated = true;
    if (host)
        host->Terminate();
}
