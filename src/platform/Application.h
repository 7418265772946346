#pragma once

#include "Component.h"
#include "Form.h"

#include <memory>
#include <string>

// The desktop side of the application: makes the windows of the forms and
// runs the event loop. The Qt host is one; the headless tests run without.
class TApplicationHost {
public:
    virtual ~TApplicationHost() = default;
    virtual void TitleChanged(const std::string& title) = 0;
    virtual std::unique_ptr<TFormHandle> CreateFormHandle(TForm& form) = 0;
    // Shows the main form and handles events until Terminate.
    virtual void Run(TForm& mainForm) = 0;
    virtual void Terminate() = 0;
};

class TApplication final : public TComponent {
public:
    explicit TApplication(TApplicationHost* host = nullptr);
    ~TApplication() override;

    const std::string& Title() const { return title; }
    void SetTitle(const std::string& newTitle);

    // Makes a form and stores it in reference before its creation handler
    // runs, so the handler and everything it calls can reach the form by it.
    // The first form made is the main form.
    template <class TFormClass>
    void CreateForm(TFormClass*& reference)
    {
        auto* form = new TFormClass(this);
        reference = form;
        Adopt(*form);
    }

    TForm* MainForm() const { return mainForm; }

    // Shows the main form and handles events until it closes.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated; }

private:
    void Adopt(TForm& form);

    TApplicationHost* host;
    std::string title;
    TForm* mainForm = nullptr;
    bool terminated = false;
};

extern TApplication* Application;
