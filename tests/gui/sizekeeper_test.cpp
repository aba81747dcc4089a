// The main window's fixed size kept on X11 against what a window manager does on its own: the
// test is the window manager of an X server that has no other (tests/gui/underxvfb.sh).

#include "windowfixture.h"

#include <QWidget>

#include <xcb/xcb.h>

#include <poll.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <thread>

namespace {

// A window manager without frames on a thread of its own: it maps what asks to be mapped, gives
// it the focus and grants every configure and _NET_MOVERESIZE_WINDOW request, but while TwoSteps
// is set it grants of a request that moves and resizes a window only the size, and of the next
// the whole.
class TTestWindowManager
{
public:
    TTestWindowManager() : FC(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(FC))
            return;
        FRoot = xcb_setup_roots_iterator(xcb_get_setup(FC)).data->root;
        const char Name[] = "_NET_MOVERESIZE_WINDOW";
        if (xcb_intern_atom_reply_t* Atom =
                xcb_intern_atom_reply(FC, xcb_intern_atom(FC, 0, sizeof Name - 1, Name), nullptr)) {
            FMoveResizeAtom = Atom->atom;
            std::free(Atom);
        }
        const std::uint32_t Events =
            XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_generic_error_t* Error = xcb_request_check(
            FC, xcb_change_window_attributes_checked(FC, FRoot, XCB_CW_EVENT_MASK, &Events));
        FManaging = Error == nullptr;
        std::free(Error);
        if (FManaging)
            FThread = std::thread([this] { Run(); });
    }
    ~TTestWindowManager()
    {
        FStop = true;
        if (FThread.joinable())
            FThread.join();
        xcb_disconnect(FC);
    }
    TTestWindowManager(const TTestWindowManager&) = delete;
    TTestWindowManager& operator=(const TTestWindowManager&) = delete;

    bool Managing() const { return FManaging; }
    std::atomic<bool> TwoSteps = false;

    // Moves and resizes Window, as a window manager may of its own accord.
    void Place(xcb_window_t Window, const QRect& Client)
    {
        const std::uint32_t Values[] = {static_cast<std::uint32_t>(Client.x()),
                                        static_cast<std::uint32_t>(Client.y()),
                                        static_cast<std::uint32_t>(Client.width()),
                                        static_cast<std::uint32_t>(Client.height())};
        xcb_configure_window(FC, Window, PlaceMask, Values);
        xcb_flush(FC);
    }

    // Window's client area on the screen, as the server has it.
    QRect ClientArea(xcb_window_t Window)
    {
        xcb_get_geometry_reply_t* Size =
            xcb_get_geometry_reply(FC, xcb_get_geometry(FC, Window), nullptr);
        xcb_translate_coordinates_reply_t* Origin = xcb_translate_coordinates_reply(
            FC, xcb_translate_coordinates(FC, Window, FRoot, 0, 0), nullptr);
        const QRect Area = Size && Origin
                               ? QRect(Origin->dst_x, Origin->dst_y, Size->width, Size->height)
                               : QRect();
        std::free(Size);
        std::free(Origin);
        return Area;
    }

private:
    static constexpr std::uint16_t PlaceMask = XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y |
                                               XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT;

    void Run()
    {
        pollfd Connection{xcb_get_file_descriptor(FC), POLLIN, 0};
        while (!FStop) {
            while (xcb_generic_event_t* Event = xcb_poll_for_event(FC)) {
                Handle(*Event);
                std::free(Event);
            }
            xcb_flush(FC);
            poll(&Connection, 1, 10);
        }
    }

    void Handle(const xcb_generic_event_t& Event)
    {
        switch (Event.response_type & 0x7F) {
        case XCB_MAP_REQUEST: {
            const xcb_window_t Window =
                reinterpret_cast<const xcb_map_request_event_t&>(Event).window;
            xcb_map_window(FC, Window);
            xcb_set_input_focus(FC, XCB_INPUT_FOCUS_POINTER_ROOT, Window, XCB_CURRENT_TIME);
            break;
        }
        case XCB_CONFIGURE_REQUEST:
            Configure(reinterpret_cast<const xcb_configure_request_event_t&>(Event));
            break;
        case XCB_CLIENT_MESSAGE:
            MoveResize(reinterpret_cast<const xcb_client_message_event_t&>(Event));
            break;
        default:
            break;
        }
    }

    void Configure(const xcb_configure_request_event_t& Request)
    {
        Grant(Request.window, Request.value_mask,
              {static_cast<std::uint32_t>(Request.x), static_cast<std::uint32_t>(Request.y),
               Request.width, Request.height, Request.border_width, Request.sibling,
               Request.stack_mode});
    }

    // _NET_MOVERESIZE_WINDOW, as an EWMH window manager takes it: its flags' bits 8 to 11 say
    // which of x, y, width and height it gives. Without frames every gravity places the client.
    void MoveResize(const xcb_client_message_event_t& Message)
    {
        if (Message.type != FMoveResizeAtom)
            return;
        const std::uint32_t* Data = Message.data.data32;
        const std::uint16_t Mask = static_cast<std::uint16_t>((Data[0] >> 8) & 0xF);
        Grant(Message.window, Mask, {Data[1], Data[2], Data[3], Data[4], 0, 0, 0});
    }

    // Grants the fields of Mask, the values in the order of their bits (x, y, width, height,
    // border width, sibling, stack mode), but for the place of the first move and resize while
    // TwoSteps is set.
    void Grant(xcb_window_t Window, std::uint16_t Mask, const std::array<std::uint32_t, 7>& All)
    {
        const bool MovesAndResizes = (Mask & PlaceMask) == PlaceMask;
        if (MovesAndResizes && TwoSteps.exchange(false))
            Mask = static_cast<std::uint16_t>(Mask & ~(XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y));
        std::array<std::uint32_t, 7> Values{};
        std::size_t Count = 0;
        for (std::size_t Field = 0; Field < All.size(); ++Field) {
            if (Mask & (1U << Field))
                Values[Count++] = All[Field];
        }
        xcb_configure_window(FC, Window, Mask, Values.data());
    }

    xcb_connection_t* FC;
    xcb_window_t FRoot = 0;
    xcb_atom_t FMoveResizeAtom = XCB_ATOM_NONE;
    bool FManaging = false;
    std::atomic<bool> FStop = false;
    std::thread FThread;
};

} // namespace

class SizeKeeperTest : public TWindowTest
{
    Q_OBJECT

    std::unique_ptr<TTestWindowManager> Wm;

private slots:
    void initTestCase();
    void PutsTheWindowBackWhereItWas_data();
    void PutsTheWindowBackWhereItWas();
};

namespace {

// Waits until Condition holds, five seconds at most: the check that follows says which.
template <class TCondition> void WaitFor(TCondition Condition)
{
    static_cast<void>(QTest::qWaitFor(Condition, 5000));
}

} // namespace

void SizeKeeperTest::initTestCase()
{
    Wm = std::make_unique<TTestWindowManager>();
    QVERIFY2(Wm->Managing(), "another window manager runs on the display");
}

void SizeKeeperTest::PutsTheWindowBackWhereItWas_data()
{
    QTest::addColumn<bool>("twoSteps");
    QTest::newRow("in one step") << false;
    // First at its size where it was made larger, then at its place: the window is still
    // disturbed after the first step, and asks again.
    QTest::newRow("in two steps") << true;
}

// The window manager makes the window larger and moves it to the screen's corner, as fluxbox's
// maximise does; the window asks to go back, at its size and its place before.
void SizeKeeperTest::PutsTheWindowBackWhereItWas()
{
    QFETCH(bool, twoSteps);
    QWidget* Window = WindowOf(*W);
    const auto Id = static_cast<xcb_window_t>(Window->winId());
    // Moved by the window manager, as by a user: the window learns its place there.
    WaitFor([&] { return Wm->ClientArea(Id).isValid(); });
    QVERIFY(Wm->ClientArea(Id).isValid());
    const QRect Place = Wm->ClientArea(Id).translated(40, 30);
    Wm->Place(Id, Place);
    WaitFor([&] { return Window->geometry() == Place; });
    QCOMPARE(Window->geometry(), Place);
    QTest::qWait(100);
    QCOMPARE(Wm->ClientArea(Id), Place);

    Wm->TwoSteps = twoSteps;
    Wm->Place(Id, QRect(0, 0, Place.width() + 300, Place.height() + 200));
    WaitFor([&] { return Wm->ClientArea(Id) == Place; });
    QCOMPARE(Wm->ClientArea(Id), Place);
    if (twoSteps)
        QVERIFY(!Wm->TwoSteps); // the first step was taken
    QTest::qWait(100);
    QCOMPARE(Wm->ClientArea(Id), Place);
}

NODNOK_WINDOW_TEST_MAIN(SizeKeeperTest)
#include "sizekeeper_test.moc"
