/*
 * Lets the base class settle the state first, then starts or removes the flame's sound to match
 * it.
 */
#include "kinds/unselected/kitchen/gas_stove_item.h"

#include "framework/consts/audio_const.h"

void GasStoveItem::SetState(State val) {
    ClickShowItem::SetState(val);
    if (state == State::Show)
        PlayAudio(AudioConst::GAS_STOVE, true);
    else
        RemoveAudioPlayer();
}
