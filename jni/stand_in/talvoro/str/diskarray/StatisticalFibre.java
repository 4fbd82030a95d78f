package talvoro.str.diskarray;

/** The record StatisticalFibre of {@code <qelm/statistics.h>}. */
public class StatisticalFibre {
  @Size(2) public StatisticalFibre_Info[] Install;
  @Size(2) public StatisticalFibre_Info[] Pson;
}
