/**
 * A stand-in for the classes of the management front end, for the tests and the example.
 *
 * <p>The bridge relies on the names and types here, on the constructors without arguments, and on
 * the byte arrays that these create. It does not look at the annotations: they tell the reader, and
 * the tests, what C has room for. Fields stand in the order of their record's members.
 */
package talvoro.str.diskarray;
