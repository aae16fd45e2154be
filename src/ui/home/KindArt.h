#pragma once

#include "model/Job.h"
#include "ui/home/Figure.h"

/// The pictures that stand for the kinds of file.
namespace parvalo::Draw {

Figure photoArt();
Figure pageArt();
Figure filmArt();
Figure waveArt();
Figure caseArt();
Figure tableArt();
Figure folderArt();
Figure docArt();
/// The one of those that belongs to the kind.
Figure kindArt(Job job);

} // namespace parvalo::Draw
