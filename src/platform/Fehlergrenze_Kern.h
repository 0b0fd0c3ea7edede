// The error boundary of event handlers, apart from how a message is shown
// (zettora shows it through its dialogs seam, Vardex through its own): an
// operation runs under its name; an exception that leaves it is reported once,
// naming the operation, and ends only that operation. Exceptions must never
// leave a slot that a signal called, so every connect goes through
// Grenze_verbinden.
#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <exception>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

// The message of a failed operation; without a name (the last net of the
// application) it names none.
inline QString Fehlergrenze_Text(const QString& operation, const QString& text)
{
    if (operation.isEmpty())
        return QStringLiteral("Es ist ein Fehler aufgetreten:\n\n") + text;
    return QStringLiteral("Bei \"") + operation + QStringLiteral("\" ist ein Fehler aufgetreten:\n\n") + text;
}

// Runs op; true when it ended normally. The database layer's DbFehler and the
// digest errors are std::exceptions carrying their German text.
template <class Melden, class Operation>
bool Grenze_ausfuehren(Melden&& melden, const QString& operation, Operation&& op)
{
    try {
        std::forward<Operation>(op)();
        return true;
    } catch (const std::exception& e) {
        melden(Fehlergrenze_Text(operation, QString::fromUtf8(e.what())));
    } catch (...) {
        melden(Fehlergrenze_Text(operation, QStringLiteral("Unbekannter Fehler.")));
    }
    return false;
}

// For event filters: the filter's answer, or true ("handled") when the
// operation failed, so a widget never goes on with an event whose operation
// ended in an error.
template <class Melden, class Operation>
bool Grenze_filtern(Melden&& melden, const QString& operation, Operation&& op)
{
    bool behandelt = true;
    Grenze_ausfuehren(melden, operation, [&] { behandelt = std::forward<Operation>(op)(); });
    return behandelt;
}

namespace fehlergrenze_intern {

template <class Slot, class Kontext, class... A>
constexpr bool passt()
{
    if constexpr (std::is_member_function_pointer_v<Slot>)
        return std::is_invocable_v<Slot&, Kontext*, A...>;
    else
        return std::is_invocable_v<Slot&, A...>;
}

template <class Slot, class Kontext, class Tupel, std::size_t... I>
constexpr bool passt_mit(std::index_sequence<I...>)
{
    return passt<Slot, Kontext, std::tuple_element_t<I, Tupel>...>();
}

// The most leading signal arguments the slot takes, as Qt counts them.
template <class Slot, class Kontext, class Tupel, std::size_t N>
constexpr std::size_t anzahl()
{
    if constexpr (passt_mit<Slot, Kontext, Tupel>(std::make_index_sequence<N>{}))
        return N;
    else if constexpr (N == 0)
        static_assert(N != 0, "the slot does not take the signal's arguments");
    else
        return anzahl<Slot, Kontext, Tupel, N - 1>();
}

template <class Slot, class Kontext, class... A>
void aufrufen(Slot& slot, Kontext* kontext, A&... argumente)
{
    using Tupel = std::tuple<A&...>;
    constexpr std::size_t n = anzahl<Slot, Kontext, Tupel, sizeof...(A)>();
    Tupel t(argumente...);
    [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        if constexpr (std::is_member_function_pointer_v<Slot>)
            std::invoke(slot, kontext, std::get<I>(t)...);
        else
            std::invoke(slot, std::get<I>(t)...);
    }
    (std::make_index_sequence<n>{});
}

} // namespace fehlergrenze_intern

// QObject::connect whose slot (a member function of kontext or any callable)
// runs under the boundary; the slot gets the signal's arguments it takes.
template <class Melden, class Sender, class Signal, class Kontext, class Slot>
QMetaObject::Connection Grenze_verbinden(Melden melden, Sender* sender, Signal signal, Kontext* kontext,
                                         const QString& operation, Slot slot,
                                         Qt::ConnectionType art = Qt::AutoConnection)
{
    return QObject::connect(
        sender, signal, kontext,
        [melden, operation, kontext, slot = std::move(slot)](auto&&... argumente) mutable {
            Grenze_ausfuehren(melden, operation, [&] { fehlergrenze_intern::aufrufen(slot, kontext, argumente...); });
        },
        art);
}
