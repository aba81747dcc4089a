/*
 * Attaches a description to the control's main window through a COM service. COM must be running
 * on this thread, which TApplication's constructor sees to; if the service cannot be created, the
 * control silently stays without one.
 */
#include "detail/impl.h"
#include "detail/utf16.h"

#include <oleacc.h>

// Annotates the control's window for screen readers through the system's property service.
void TControl::SetAccessibleDescription(const std::string& Description)
{
    IAccPropServices* Services = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&Services))))
        return;
    const std::wstring Text = Utf16(Description);
    Services->SetHwndPropStr(FImpl->Handle, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                             PROPID_ACC_DESCRIPTION, Text.c_str());
    Services->Release();
}
