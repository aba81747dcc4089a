/*
 * Describes controls to screen readers: a description set before the first drawing is queued with
 * its window handle until Backend::Run finds no message waiting; later ones are made at once.
 */
#include "detail/impl.h"
#include "win32support.h"

#include <oleacc.h>

namespace {

// Annotates the window for screen readers through the system's property service.
void Annotate(HWND Window, const std::wstring& Description)
{
    IAccPropServices* Services = nullptr;
    // Needs COM, which the TApplication::TImpl constructor initialises; on failure the window just
    // goes without a description.
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&Services))))
        return;
    Services->SetHwndPropStr(Window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                             PROPID_ACC_DESCRIPTION, Description.c_str());
    Services->Release();
}

} // namespace

void TControl::SetAccessibleDescription(const std::string& Description)
{
    if (Application && !Application->Impl().Drawn)
        Application->Impl().Annotations.emplace_back(FImpl->Handle, Utf16(Description));
    else
        Annotate(FImpl->Handle, Utf16(Description));
}

void MakeAnnotations(TApplication::TImpl& Program)
{
    // Ends the queueing and keeps Backend::Run from calling this again.
    Program.Drawn = true;
    for (const auto& [Window, Description] : Program.Annotations) {
        // The window may have been destroyed since its description was queued.
        if (IsWindow(Window))
            Annotate(Window, Description);
    }
    Program.Annotations.clear();
}
